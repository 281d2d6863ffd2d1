/*
 * Runs other programs through GLib and collects their output, with small helpers that build the
 * word lists for their command lines. Each word reaches the program as one argument, so spaces in
 * it need no quoting.
 */
#include "Process.h"

#include <glib.h>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bake {

Words wordsOf(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

Words operator+(Words head, const Words& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

std::string run(const Words& command) {
    // These pointers borrow the text of `command`, and GLib finds the end of the list by the null
    // pointer.
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    // With these flags GLib need not fork, which is slow while large pictures are in memory.
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_LEAVE_DESCRIPTORS_OPEN |
                                                G_SPAWN_CLOEXEC_PIPES);
    g_autofree char* out = nullptr;
    g_autofree char* err = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    // This fails if the program could not be started, for one; a program that ran and failed shows
    // in `status` instead.
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, &out, &err, &status,
                      &error))
        throw std::runtime_error(error->message);
    std::string printed = std::string(out) + err;
    if (status != 0)
        throw std::runtime_error(command.front() + " failed: " + printed);
    return printed;
}

} // namespace bake
