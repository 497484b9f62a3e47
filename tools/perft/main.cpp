// Proves the move rules by counting: reads lines of "FEN<TAB>depth" and prints the number of legal move sequences of
// each.

#include "perft_lib/Perft.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

int main()
{
    for (std::string line; std::getline(std::cin >> std::ws, line);) {
        std::istringstream fields(line);
        std::string fen;
        int depth = -1;
        std::getline(fields, fen, '\t') >> depth;

        const auto position = perft::readFen(fen);
        if (!position || !fields || depth < 0) {
            std::cerr << "perft: expected FEN<TAB>depth, got: " << line << '\n';
            return EXIT_FAILURE;
        }
        std::cout << perft::count(*position, depth) << std::endl;
    }
}
