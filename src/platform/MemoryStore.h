#pragma once

#include "platform/Store.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace platform {

/// A store's values and transactions. By itself it forgets them; a subclass writes them to the device.
/// A transaction that throws is undone.
class MemoryStore : public Store {
public:
    using Values = std::map<std::string, nlohmann::json>;

    explicit MemoryStore(Values values = {}) : values_(std::move(values)) {}

    const nlohmann::json& get(const std::string& key) const override;
    void set(const std::string& key, nlohmann::json value) override;
    void transaction(const std::function<void()>& writes) override;

    const Values& values() const { return values_; }

protected:
    /// Writes the values of these keys, all or none. After a failure they are offered again with the next.
    virtual bool persist(const std::set<std::string>& /*keys*/) { return true; }

private:
    void flush();

    Values values_;
    std::set<std::string> unwritten_;
    int openTransactions_ = 0;
};

} // namespace platform
