#pragma once

#include "Job.h"

namespace bake {

/// One job for each folder of drawings in `pictures`. Throws if two pictures have one name.
Jobs atlasJobs(const fs::path& pictures);

} // namespace bake
