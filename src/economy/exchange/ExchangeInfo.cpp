/*
 * Turns a worked-out payment into text for the log: each currency map becomes a headed section,
 * and `ToString` joins the sections under a short summary.
 */
#include "economy/exchange/ExchangeInfo.h"

#include "platform/object/EnumNames.h"

#include <fmt/format.h>

namespace quietus {
namespace {

constexpr std::string_view kSeparatorLine = "--------------------------\n";

// A template because amounts are int and rates are float. An empty map still gives its heading.
template <class Value>
std::string Section(std::string_view heading, const CurrencyMap<Value>& values) {
    std::string text = fmt::format("{}:\n", heading);
    for (const auto& [currency, value] : values) {
        text += fmt::format("    {}: {}\n", EnumName(currency), value);
    }
    return text;
}

} // namespace

std::string ExchangeInfo::ToString() const {
    // `Callback` and `IsAdditionalPaymentRequired` do not appear in the text.
    const std::vector<std::string> sections{
        Section("MainCurrencies", MainCurrencies),
        Section("AdditionalCurrencies", AdditionalCurrencies),
        Section("ExchangeRates", ExchangeRates),
        Section("UsedMainCurrencies", UsedMainCurrencies),
        Section("UsedAdditionalCurrencies", UsedAdditionalCurrencies),
        Section("MissingMainCurrencies", MissingMainCurrencies),
        Section("AvailableMainCurrencies", AvailableMainCurrencies),
    };
    // Two separator lines stand between sections, but one before the first and one after the last,
    // hence the repeated {0} below.
    const std::string between = fmt::format("{0}{0}", kSeparatorLine);
    return fmt::format("ExchangeInfo:\nIsSuccessful: {1}\nTotalCost: {2}\n{0}{3}{0}", kSeparatorLine,
                       IsSuccessful ? "True" : "False", TotalCost, fmt::join(sections, between));
}

} // namespace quietus
