#pragma once

#include "bake/Bakery.h"

#include <gmock/gmock.h>

namespace bake {

/// A media folder of the test's own, and what it is baked into.
class BakeFixture : public testing::Test {
protected:
    fs::path write(const std::string& name, const std::string& content) const {
        writeFile(sources / name, content);
        return sources / name;
    }

    /// Writes pictures/NAME.svg, ten units square.
    fs::path draw(const std::string& name, const std::string& body,
                  const std::string& attributes = "") const {
        return write("pictures/" + name + ".svg",
                     "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' " + attributes + ">" +
                         body + "</svg>");
    }

    Report tryBake(const std::string& bakerVersion = "1") const {
        return bakeMedia({sources, output, scratch / "ledger.xml", bakerVersion});
    }

    /// Returns the names of the jobs that ran.
    std::vector<std::string> bake() const {
        const Report report = tryBake();
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.baked;
    }

    const ScratchFolder scratch;
    const fs::path sources = scratch / "media";
    const fs::path output = scratch / "baked";
};

} // namespace bake
