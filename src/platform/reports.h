// The ways in which a failure reaches the user.
#pragma once

namespace zorel::platform {

// The code that the system last left for the calling thread.
int last_error();
void set_last_error(int code);

// Does nothing unless a debugger is attached.
void write_to_debugger(char const* text);

enum class Answer { Ok, Cancel };

// Shows the text and waits for the user. With nobody to ask, the answer is Ok at once.
Answer message_box(char const* title, char const* text);

} // namespace zorel::platform
