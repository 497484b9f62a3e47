/*
 * Builds the five make-believe services on one ShowSheet and one Post, so that they ask and answer
 * through the same channels. Only the advertisements need Http too, to tell the server of watched
 * videos.
 */
#pragma once

#include "platform/sandbox/SandboxAds.h"
#include "platform/sandbox/SandboxPush.h"
#include "platform/sandbox/SandboxSms.h"
#include "platform/sandbox/SandboxSocial.h"
#include "platform/sandbox/SandboxStore.h"

namespace platform::sandbox {

/// Make-believe outside services, for development.
struct Sandbox {
    Sandbox(const ShowSheet& show, const Post& post, Http& http)
        : store(show, post), ads(show, post, http), push(show, post), sms(show, post), social(show, post)
    {
    }

    SandboxStore store;
    SandboxAds ads;
    SandboxPush push;
    SandboxSms sms;
    SandboxSocial social;
};

}  // namespace platform::sandbox
