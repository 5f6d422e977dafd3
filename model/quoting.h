// Text quoted for the files the program writes: a CSV field, and XML (so
// also HTML) character data and attribute values.
#pragma once

#include <string>

namespace grafokhod {

// A CSV field, always quoted, quotes doubled.
std::string CsvField(const std::string& text);

// The text escaped for XML and HTML: & < > " ' as entities; every other
// byte as it is.
std::string XmlEscaped(const std::string& text);

}  // namespace grafokhod
