/*
 * Turns a bot move into fixed text for messages; a value that matches no enumerator falls past the
 * switch and yields "?".
 */
#include "tests/e2e/bot/BotMove.h"

const char* ToString(BotMove move) {
    switch (move) {
        case BotMove::None:
            return "None";
        case BotMove::Serve:
            return "Serve";
        case BotMove::Fetch:
            return "Fetch";
        case BotMove::TakeOrder:
            return "TakeOrder";
        case BotMove::Seat:
            return "Seat";
        case BotMove::Select:
            return "Select";
        case BotMove::Dump:
            return "Dump";
    }
    return "?";
}
