// The program's failures. Every command reports a failure by throwing one of
// these; the window's error handling shows the message in the error box and
// the command (with every command that triggered it) ends at that step.
#pragma once

#include <stdexcept>
#include <string>

namespace grafokhod {

// Base of every failure a command can raise; what() is the message as raised.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message)
        : std::runtime_error(message)
    { }
};

// A text that the strict text-to-integer conversion does not accept.
class ConvertError : public Error {
public:
    explicit ConvertError(const std::string& text);
};

// A division by a vertex count of 0 in the circular layout.
class ZeroDivideError : public Error {
public:
    ZeroDivideError()
        : Error("Floating point division by zero")
    { }
};

// A grid cell addressed at a negative index.
class ListIndexError : public Error {
public:
    explicit ListIndexError(int index);
};

// A failed file step; code is the system's error number where one applies.
class InOutError : public Error {
public:
    InOutError(const std::string& message, int code)
        : Error(message),
          code_(code)
    { }
    int code() const { return code_; }

private:
    int code_;
};

// A refusal of the program's own, for input outside what the graph can hold.
class LimitError : public Error {
public:
    using Error::Error;
};

// Input in another tool's format (an edge list, CSV, GraphML, DOT) that
// cannot be read as a graph, or a graph such a file cannot hold; what() says
// why, in Russian.
class FormatError : public Error {
public:
    using Error::Error;
};

inline constexpr const char* kTooManyVertices = "Число вершин не может быть больше 100";
inline constexpr const char* kBadGraphFile = "Неверный формат файла графа";
inline constexpr const char* kSaveTooManyVertices = "В файл можно сохранить не больше 99 вершин";
// The warning of the cycle search: some vertex has an odd degree, or some
// edge is out of the walk's reach. "Элеровым" is spelt so on purpose: the
// text is described and tested as it stands; do not mend it.
inline constexpr const char* kNotEulerian = "Данный граф не является Элеровым";

// The text the error box shows for a message: a full stop is added when the
// last character sorts above "." (a non-ASCII last character always does).
std::string ErrorBoxText(const std::string& message);

}  // namespace grafokhod
