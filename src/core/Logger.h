#pragma once

#include "base/Signal.h"

#include <string>
#include <string_view>

namespace core {

enum class LogLevel { Info, Debug, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string_view text;
};

/// The app log and the console. Each discards what it is given unless someone listens. Never give either a secret:
/// `protocol::loggable` blanks those of a message.
class Logger {
public:
    base::Signal<LogLine> log;
    base::Signal<std::string_view> console;

    void write(LogLevel level, std::string_view text) const { log.emit({level, text}); }
    void print(std::string_view text) const { console.emit(text); }
    void printLog(const std::string& subject, const std::string& text) const { print(subject + " ===== " + text); }
};

}  // namespace core
