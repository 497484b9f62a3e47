#pragma once

#include "scenes/caro/lobby/Seating.h"

namespace scenes::caro {

struct Match;
class TableLink;
class Exits;

/// A viewer's invitations to other tables. One that the user takes joins him there as the guest, and a seat that the
/// server gives leads to its screen; a refusal leaves him watching, with the table asked for again.
class Invitations {
public:
    Invitations(const Match& match, TableLink& link, Exits& exits);

private:
    void stayHere() const;

    const Match& match_;
    TableLink& link_;
    Exits& exits_;
    Seating seating_{[] { return false; }};
};

}  // namespace scenes::caro
