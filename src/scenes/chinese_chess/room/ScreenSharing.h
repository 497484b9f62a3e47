#pragma once

#include "base/Lifetime.h"

#include <string>

namespace scenes::chess {

struct Match;
class TableDisplay;
class TableLink;

/// Makes a picture of the table, uploads it to the product's web host, and then offers to post it.
class ScreenSharing {
public:
    ScreenSharing(const Match& match, const TableLink& link, TableDisplay& display);

private:
    void captureScreen() const;
    void upload(const std::string& fileName) const;
    void share(const std::string& fileName) const;
    void resetButton() const;

    const Match& match_;
    const TableLink& link_;
    TableDisplay& display_;
    base::Lifetime lifetime_;
};

}  // namespace scenes::chess
