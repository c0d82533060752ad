/*
 * Turns amounts in hundredths into text with whole-number arithmetic alone, so no floating-point
 * error can shift a digit, and looks up the translated names of styles.
 */
#include "Texts.h"

#include "GameStyles.h"
#include "Translate.h"

namespace fizzlebead {

std::string PointsText(int64_t hundredths) {
    return std::to_string(hundredths / 100);
}

std::string AverageText(int64_t numerator, int64_t denominator, bool decimals) {
    if (decimals) {
        const int64_t whole = numerator / denominator; // cut to whole hundredths
        const int64_t cents = whole % 100;
        std::string text =
            std::to_string(whole / 100) + translate("Numbers", ".", "the decimal mark");
        // A zero fraction gets one digit: 1200 reads "12.0", not "12.00".
        if (cents == 0)
            return text + "0";
        if (cents < 10)
            return text + "0" + std::to_string(cents);
        return text + std::to_string(cents);
    }
    // numerator / (denominator * 100) rounded, an exact half going to the even side.
    const int64_t scaled = denominator * 100;
    int64_t points = numerator / scaled;
    // Doubling the remainder finds the half without fractions: 250 over 1 gives 2 and an exact
    // half, and the even 2 stays; 350 gives 3, which goes up to 4.
    const int64_t twiceRest = 2 * (numerator % scaled);
    if (twiceRest > scaled || (twiceRest == scaled && points % 2 == 1))
        ++points;
    return std::to_string(points);
}

std::string StyleName(int32_t style, bool atStartUp) {
    const StyleRules* rules = RulesOf(style);
    if (rules == nullptr)
        return "";
    return translate("Styles", atStartUp ? rules->startUpName : rules->name);
}

} // namespace fizzlebead
