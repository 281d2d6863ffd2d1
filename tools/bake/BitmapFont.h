#pragma once

#include "Job.h"

namespace bake {

/// One job for each font style (NAME.xml) in `fonts`. All have the characters of characters.txt.
Jobs fontJobs(const fs::path& fonts);

} // namespace bake
