#pragma once

#include "base/Json.h"
#include "local_server/net/Certificates.h"

#include <stdexcept>

namespace local_server {

/// Where the program keeps its state and its certificates, readable by their owner alone.
/// Everything here throws std::runtime_error when the folder cannot be used.
class DataFolder {
public:
    explicit DataFolder(std::string path);

    /// Made, with its authority, at the first start. The authority's key is not kept: it can sign nothing else.
    Identity identity() const;

    /// The certificate that clients must trust.
    std::string authorityPath() const { return pathOf("ca.pem"); }

    /// Null at the first start. A damaged file is an error, so that it is not overwritten.
    base::Json loadState() const;

    /// What `loadState` throws for a damaged file; also for one that reads, but not wholly as a state.
    std::runtime_error damage() const;

    /// Writes only what differs from the last call's.
    void saveState(const base::Json& state);

private:
    std::string pathOf(std::string_view name) const { return path_ + "/" + std::string(name); }

    std::string path_;
    base::Json saved_;
};

}  // namespace local_server
