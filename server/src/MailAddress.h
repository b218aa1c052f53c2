#pragma once

#include <string>

// A single plain address, local@domain.tld: a dot-atom local part and a domain of at least two
// labels of letters, digits and inner hyphens. Display names, lists, quoted local parts and
// address literals are refused, so one address means one recipient.
bool isMailAddress(const std::string &address);
