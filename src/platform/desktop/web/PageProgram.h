#pragma once

namespace platform::desktop {

/// The page program, which the game starts for each page: it reads the page and then what the page refers to
/// from its standard input, a socket, and answers on it with the painted page or why there is none.
/// Arguments: the game's process id, the most bytes of data and the most seconds of processor time that it
/// may use.
int runPageProgram(int argc, char** argv);

} // namespace platform::desktop
