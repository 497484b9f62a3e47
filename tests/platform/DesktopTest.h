#pragma once

#include "drive/RealTimeDriver.h"
#include "engine/Runtime.h"
#include "local_server/net/Certificates.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Unavailable.h"
#include "rig/TemporaryFolder.h"

#include <QTcpServer>
#include <gtest/gtest.h>

/// A port that answers the first bytes of each connection with `reply` and hangs up, or without one never answers.
class RawServer : public QTcpServer {
public:
    explicit RawServer(const std::optional<std::string>& reply = {});

    [[nodiscard]] std::string url(const std::string& scheme = "http") const;

    int connections = 0;
};

/// The real desktop platform in real time. It trusts `authority`.
class DesktopTest : public testing::Test, public drive::RealTimeDriver {
protected:
    DesktopTest();

    [[nodiscard]] platform::HttpResponse fetch(platform::HttpRequest request);

    const local_server::Identity authority = local_server::makeAuthority();
    const rig::TemporaryFolder folder;
    engine::Runtime runtime;
    platform::desktop::Desktop desktop;
    platform::desktop::Unavailable outside;
    const platform::Platform services = desktop.with(outside);
    base::Lifetime lifetime;
};
