#include "platform/desktop/web/PageProgram.h"

#include <cstdlib>

// Nothing is left to tidy once the page has been sent, and nothing that runs at exit may run in the sandbox.
int main(int argc, char** argv) {
    std::_Exit(platform::desktop::runPageProgram(argc, argv));
}
