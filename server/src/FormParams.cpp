/*
 * Looks up single-valued form parameters in a multimap, with requiredParam building on
 * optionalParam so that both refuse repeated names alike.
 */
#include "FormParams.h"

std::variant<std::string, Reply> optionalParam(const FormParams &params, const std::string &name)
{
    const auto count = params.count(name);
    if (count > 1)
        return Reply::error(400, "Parameter given more than once: " + name);
    return count == 0 ? std::string() : params.find(name)->second;
}

std::variant<std::string, Reply> requiredParam(const FormParams &params, const std::string &name)
{
    auto value = optionalParam(params, name);
    // get_if gives null when value holds a Reply, so the repeated-name error passes through
    // unchanged.
    if (const auto *text = std::get_if<std::string>(&value); text && text->empty())
        return Reply::error(400, "Missing parameter: " + name);
    return value;
}
