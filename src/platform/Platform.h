#pragma once

namespace platform {

class Ads;
class Credentials;
class Device;
class Files;
class Http;
class Loopback;
class Photos;
class Push;
class Sms;
class Social;
class Sockets;
class Sound;
class Store;
class WebView;

/// What a device offers. No service ever answers inside the call that asks: answers are events of the app's loop.
struct Platform {
    Files& files;
    Credentials& credentials;
    Sockets& sockets;
    Http& http;
    Loopback& loopback;
    Sound& sound;
    Device& device;
    Photos& photos;
    WebView& webView;
    Store& store;
    Ads& ads;
    Push& push;
    Sms& sms;
    Social& social;
};

}  // namespace platform
