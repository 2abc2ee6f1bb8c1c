#pragma once

#include "engine/core/Value.h"

#include <string>
#include <vector>

namespace app {

// The words of a script line. Double quotes group words ("a b"); \" and \\ escape inside them;
// # outside quotes starts a comment. A quoted word keeps a leading '"' marker, so "3" stays text.
bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& error);
bool isQuoted(const std::string& word);
std::string unquote(const std::string& word);

// Numbers as scripts write them. Each refuses quoted words, trailing characters and values the
// game could not hold (a float beyond its range, an int beyond 32 bits).
bool toDouble(const std::string& word, double& out); // finite
bool toFloat(const std::string& word, float& out);   // finite, within float range
bool toInt(const std::string& word, int& out);
bool toCount(const std::string& word, long long& out); // 0 or more

// A call argument: int:3, float:1.5, bool:true, string:"x", object:Name, or bare 3, 1.5, true, "x".
// object: arguments are resolved when the step runs (see objectArgument).
bool parseArgument(const std::string& word, engine::Value& out, std::string& error);
// The object name of an object: argument; empty for any other value.
std::string objectArgument(const engine::Value& value);

} // namespace app
