#include "platform/desktop/web/PageProgram.h"

int main(int argc, char** argv) {
    return platform::desktop::runPageProgram(argc, argv);
}
