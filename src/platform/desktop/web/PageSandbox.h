#pragma once

#include <cstddef>

namespace platform::desktop {

/// Bounds the calling process, which is about to lay out a page, in what the kernel lets it do: no more than
/// `memory` bytes of data, `seconds` of processor time, no core dump.
void limitPageProcess(std::size_t memory, int seconds);

/// From here on, the process may read and write what it has open, take and give back memory, and end. It
/// opens no file, writes none, connects nowhere, starts no program and sends no signal: the kernel refuses.
/// Throws std::runtime_error where that cannot be had.
void enterSandbox();

} // namespace platform::desktop
