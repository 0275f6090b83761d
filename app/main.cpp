// brindlemoor: the game's command line.
#include <cstdio>

int main() {
    std::puts("brindlemoor: the game is not assembled yet");
    return 0;
}
