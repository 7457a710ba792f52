// Where the computing parts send the messages the user must read: the message box of the
// desktop in the program, a recorder in tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows one message and returns when the user has read it (OK).
    virtual void Message(std::string_view text) = 0;
};

// Keeps every message, for tests and for code that shows them later.
class MessageRecorder : public MessageSink {
public:
    void Message(std::string_view text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};

}  // namespace core
