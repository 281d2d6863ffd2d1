#pragma once

#include "core/objects/Plant.h"

namespace harvelle {

/// The dry crop: one hit turns it green, the next harvests it.
class Cookie : public Plant {
public:
    Cookie();

private:
    void showGrowth() override;

    Image& art_;
};

} // namespace harvelle
