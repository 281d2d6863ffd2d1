#pragma once

#include "Job.h"

namespace bake {

/// One job for each <sound> of the recipe files in `audio`. FOLDER.xml gives audio/FOLDER/ID.ogg.
/// Throws if two sounds have one id.
Jobs soundJobs(const fs::path& audio);

} // namespace bake
