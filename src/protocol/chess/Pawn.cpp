/*
 * Converts pieces between wire records and the rules' own type, singly or by the list. Incoming
 * lists go through the single conversion, which may yield nothing, so a table can come out with
 * fewer pieces than were sent; outgoing lists keep their length and order.
 */
#include "protocol/chess/Pawn.h"

namespace protocol::chess {
namespace {

std::vector<rules::chess::Pawn> validOf(const std::vector<Pawn>& pawns)
{
    // Bad records are dropped one by one, and the rest keep their order.
    std::vector<rules::chess::Pawn> valid;
    for (const Pawn& record : pawns)
        if (const auto pawn = toRules(record))
            valid.push_back(*pawn);
    return valid;
}

}  // namespace

std::optional<rules::chess::Pawn> toRules(const Pawn& pawn)
{
    const auto kind = rules::chess::kindOfCode(pawn.code);
    const auto player = rules::seatOfNumber(pawn.player);
    if (!kind || !player)
        return std::nullopt;
    return rules::chess::Pawn{{pawn.row, pawn.col}, *kind, pawn.index, *player, pawn.hidden};
}

rules::chess::Setup toSetup(bool isMystery, const std::vector<Pawn>& pawns, const std::vector<Pawn>& deletedPawns)
{
    using rules::chess::Variant;
    return {isMystery ? Variant::Mystery : Variant::Normal, validOf(pawns), validOf(deletedPawns)};
}

Pawn toWire(const rules::chess::Pawn& pawn)
{
    return {pawn.square.row, pawn.square.col, codeOf(pawn.kind), pawn.index, numberOf(pawn.player), pawn.hidden};
}

std::vector<Pawn> toWire(const std::vector<rules::chess::Pawn>& pawns)
{
    std::vector<Pawn> records;
    records.reserve(pawns.size());
    for (const auto& pawn : pawns)
        records.push_back(toWire(pawn));
    return records;
}

}  // namespace protocol::chess
