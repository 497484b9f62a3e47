/*
 * Translates moves between the flat record that goes over the wire and the typed one that the
 * rules use. Incoming records pass through kind and seat lookups and can be turned down, while the
 * outgoing conversion has no such refusal. Both ways share the same helpers for names and signs,
 * so a name or sign that arrives is read by comparing it with freshly built ones.
 */
#include "protocol/chess/MoveRecord.h"

namespace protocol::chess {
namespace {

using rules::chess::Claim;
using rules::chess::Direction;
using rules::chess::Kind;
using rules::chess::Party;

std::string nameOf(Party party, Kind kind)
{
    return std::string(party == Party::Mover ? "red" : "blue").append(wordOf(kind));
}

std::string signOf(Direction direction)
{
    // The enumerator's own value is the character sent, and the braces make a string of that
    // single character.
    return {static_cast<char>(direction)};
}

/// Whatever is neither forward nor backward counts as sideways.
Direction directionOf(const std::string& sign)
{
    for (const Direction direction : {Direction::Forward, Direction::Backward})
        if (sign == signOf(direction))
            return direction;
    return Direction::Sideways;
}

std::optional<Claim> claimOf(const std::optional<Identity>& identity)
{
    return identity ? std::optional(toRules(*identity)) : std::nullopt;
}

std::optional<Identity> identityOf(const std::optional<Claim>& claim)
{
    if (!claim)
        return std::nullopt;
    const auto [kind, index] = claim->identity;
    return Identity{nameOf(claim->party, kind), index, codeOf(kind)};
}

}  // namespace

Claim toRules(const Identity& identity)
{
    // Tries each pairing of party and kind against the name; `code` is not consulted, so an
    // identity whose name and code disagree follows its name.
    for (const Party party : {Party::Mover, Party::Opponent})
        for (const Kind kind : rules::chess::allKinds)
            if (identity.name == nameOf(party, kind))
                return {party, {kind, identity.index}};
    return {};
}

std::optional<rules::chess::MoveRecord> toRules(const MoveRecord& record)
{
    const auto kind = rules::chess::kindOfCode(record.code);
    const auto player = rules::seatOfNumber(record.player);
    if (!kind || !player)
        return std::nullopt;

    // The order here must match the member order of `Step`, as structured bindings go by position.
    const auto [row, col, nextRow, nextCol] = record.step;
    return rules::chess::MoveRecord{.player = *player,
                                    .piece = {*kind, record.index},
                                    .hidden = record.hidden,
                                    .notation = {directionOf(record.direction), record.move},
                                    .step = {{row, col}, {nextRow, nextCol}},
                                    .openChess = claimOf(record.openChess),
                                    .deletedChess = claimOf(record.deletedChess)};
}

MoveRecord toWire(const rules::chess::MoveRecord& record)
{
    const auto [from, to] = record.step;
    return {.player = numberOf(record.player),
            .code = codeOf(record.piece.kind),
            .index = record.piece.index,
            .hidden = record.hidden,
            .direction = signOf(record.notation.direction),
            .move = record.notation.move,
            .step = {from.row, from.col, to.row, to.col},
            .openChess = identityOf(record.openChess),
            .deletedChess = identityOf(record.deletedChess)};
}

}  // namespace protocol::chess
