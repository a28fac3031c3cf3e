// Why a question reads as nothing: everyday arithmetic, sums, betting
// returns, arrangements, shares, and the checks that turn a question away.
#include "ask/answer/asking.h"
#include "model/lexicon.h"

namespace qv {

namespace asking {

namespace {

constexpr std::string_view kTimeUnits[] = {"seconds", "minutes", "hours", "days", "weeks", "months", "years"};
constexpr std::string_view kHouseholdThings[] = {
    "tablets", "pills", "capsules", "doses", "scoops", "skeins", "tins", "cans", "rolls", "bottles", "tiles",
    "sheets", "cups", "spoons", "teaspoons", "tablespoons", "litres", "liters", "gallons", "planks", "bricks",
    "slices", "portions", "servings", "packets", "boils", "kettles", "kettlefuls", "jugs", "pots", "loaves"};

// One number as a part of another, a total bill, how much longer a thing takes.
bool asks_a_part_a_total_or_time_longer(Tokens tokens) {
    // "What proportion of 260 is 91?": one number as a part of another, and nothing more asked.
    for (std::size_t i = 0; i + 5 < tokens.size(); ++i)
        if (lower_word_at(tokens, i) == "what" &&
            is_one_of({"proportion", "percentage", "percent", "fraction", "share"}, lower_word_at(tokens, i + 1)) &&
            lower_word_at(tokens, i + 2) == "of" && tokens[i + 3].kind == QuestionTokenKind::Number &&
            is_one_of({"is", "are"}, lower_word_at(tokens, i + 4)) && tokens[i + 5].kind == QuestionTokenKind::Number &&
            (i + 6 == tokens.size() || (i + 7 == tokens.size() && (tokens[i + 6].text == "?" || tokens[i + 6].text == "."))))
            return true;
    // "56 pipes at £85 each: what's the total bill before VAT?"
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (lower_word_at(tokens, i) == "total" &&
            is_one_of({"bill", "cost", "price", "charge", "spend", "fee", "fees", "payment"}, lower_word_at(tokens, i + 1)) &&
            !says_any_word(tokens, {"mean", "average", "expected", "probability", "chance", "variance", "sd", "deviation"}))
            return true;
    // "How much longer will it take at 19 C?"
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i)
        if (lower_word_at(tokens, i) == "how" && lower_word_at(tokens, i + 1) == "much" &&
            is_one_of({"longer", "sooner", "later", "earlier"}, lower_word_at(tokens, i + 2)) && !says_a_lifetime_model(tokens))
            return true;
    return false;
}

// Posts spaced along a length, what fits a load or a space, a recipe scaled, an area.
bool asks_what_spaces_fits_or_covers(Tokens tokens) {
    // "one every 8 m for 2.4 km. How many trees?": posts or plants spaced along a length.
    bool how_many = false, spaced = false;
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (lower_word_at(tokens, i) == "how" && lower_word_at(tokens, i + 1) == "many") how_many = true;
        if (lower_word_at(tokens, i) == "every" && tokens[i + 1].kind == QuestionTokenKind::Number &&
            is_one_of({"m", "metres", "meters", "metre", "meter", "cm", "mm", "km", "ft", "feet", "foot", "yards", "yard",
                       "inches", "inch", "miles", "mile"},
                      lower_word_at(tokens, i + 2)))
            spaced = true;
    }
    if (how_many && spaced) return true;
    // "How many boxes can I carry?", "... fit in a van with 5.8 cubic metres": what fits a load or a space.
    for (std::size_t i = 0; i + 4 < tokens.size(); ++i) {
        if (lower_word_at(tokens, i) != "how" || lower_word_at(tokens, i + 1) != "many") continue;
        for (std::size_t k = i + 2; k + 2 < tokens.size() && k <= i + 12; ++k) {
            if (is_one_of({"can", "could", "will", "would"}, lower_word_at(tokens, k)) &&
                is_one_of({"i", "we", "you", "it", "they"}, lower_word_at(tokens, k + 1)) &&
                is_one_of({"carry", "fit", "load", "stack", "pack", "store", "hold", "seat", "afford"}, lower_word_at(tokens, k + 2)))
                return true;
            if (is_one_of({"fit", "fits"}, lower_word_at(tokens, k)) && is_one_of({"in", "into", "on", "onto", "along", "across", "inside", "round", "around", "under"}, lower_word_at(tokens, k + 1)))
                return true;
        }
    }
    // "how much flour instead of 320 g to keep it in proportion?": a recipe scaled.
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i)
        if (lower_word_at(tokens, i) == "proportion" && lower_word_at(tokens, i - 1) == "in" &&
            (i + 1 == tokens.size() || !is_word(tokens[i + 1])))
            for (std::size_t k = 0; k + 1 < i; ++k)
                if (lower_word_at(tokens, k) == "how" && is_one_of({"much", "many"}, lower_word_at(tokens, k + 1))) return true;
    // "How many square metres of turf for a lawn 7.5 m by 3.6 m?": an area.
    for (std::size_t i = 0; i + 3 < tokens.size(); ++i)
        if (lower_word_at(tokens, i) == "how" && is_one_of({"many", "much"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"square", "cubic", "sq"}, lower_word_at(tokens, i + 2)) &&
            is_one_of({"metres", "meters", "feet", "foot", "yards", "miles", "kilometres", "kilometers", "inches", "centimetres",
                       "centimeters", "m", "ft"},
                      lower_word_at(tokens, i + 3)))
            return true;
    return false;
}

// Percentage changes, clock times, conversions of units, sums in words, mixes and bills.
bool asks_a_conversion_or_a_worked_sum(const Model& model, Tokens tokens) {
    // "What's the percentage increase from 612 to 749?", "65% off: the final price?",
    // "noon at 75°W: what time is it at 30°E?"
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (lower_word_at(tokens, i) == "what" && lower_word_at(tokens, i + 1) == "time" &&
            ((lower_word_at(tokens, i + 2) == "is" && lower_word_at(tokens, i + 3) == "it") ||
             (lower_word_at(tokens, i + 2) == "will" && lower_word_at(tokens, i + 3) == "it")))
            return true;
        if (is_one_of({"percentage", "percent"}, lower_word_at(tokens, i)) &&
            is_one_of({"increase", "decrease", "change", "rise", "drop", "fall"}, lower_word_at(tokens, i + 1)))
            return true;
        if ((tokens[i].text == "%" || lower_word_at(tokens, i) == "percent") && lower_word_at(tokens, i + 1) == "off") return true;
        // "34 out of 40: what percentage is that?", "10,935 m: what's that in feet?"
        const std::string_view w = lower_word_at(tokens, i);
        if (w == "what" && is_one_of({"percentage", "percent"}, lower_word_at(tokens, i + 1)) && lower_word_at(tokens, i + 2) == "is" &&
            is_one_of({"that", "it", "this"}, lower_word_at(tokens, i + 3)))
            return true;
        // "what's that in feet?", "what is that in grams?", "is that in square feet?"
        if (is_one_of({"that", "it", "this"}, w) && i > 0 &&
            is_one_of({"is", "what's", "whats", "that's"}, lower_word_at(tokens, i - 1)) && lower_word_at(tokens, i + 1) == "in") {
            const std::size_t unit = is_one_of({"square", "cubic"}, lower_word_at(tokens, i + 2)) ? i + 3 : i + 2;
            if (is_one_of({"feet", "foot", "miles", "metres", "meters", "km", "kilometres", "kilometers", "inches", "pounds", "kg",
                           "kilos", "stone", "litres", "liters", "gallons", "celsius", "fahrenheit", "euros", "dollars", "yards",
                           "ounces", "grams", "cm", "mm", "mpg", "acres", "hectares"},
                          lower_word_at(tokens, unit)))
                return true;
        }
        // "What is 3 squared plus 4 squared?", "48 divided by 6", "17 times 23":
        // numbers joined by the words of arithmetic.
        if (tokens[i].kind == QuestionTokenKind::Number) {
            const std::string_view op = lower_word_at(tokens, i + 1);
            std::size_t next = i + 2;
            if (is_one_of({"divided", "multiplied"}, op) && lower_word_at(tokens, next) == "by") ++next;
            const bool joined = is_one_of({"plus", "minus", "times", "divided", "multiplied"}, op) && next < tokens.size() &&
                                tokens[next].kind == QuestionTokenKind::Number;
            if ((joined || (is_one_of({"squared", "cubed"}, op) && says_any_word(tokens, {"plus", "minus", "times"}))) &&
                !says_any_word(tokens, {"mean", "average", "sd", "deviation", "variance", "probability", "chance", "error",
                                        "interval", "test", "sample", "chi", "expected"}))
                return true;
        }
        // "How many grams is 3/4 cup of sugar?", "how many ml are in 2 tablespoons?": a conversion.
        const std::size_t unit_at = is_one_of({"square", "cubic"}, lower_word_at(tokens, i + 2)) ? i + 3 : i + 2;
        if (w == "how" && lower_word_at(tokens, i + 1) == "many" &&
            is_one_of({"acres", "hectares", "grams", "kilograms", "kg", "ounces", "oz", "pounds", "lbs", "cups", "ml", "millilitres", "milliliters",
                       "litres", "liters", "teaspoons", "tablespoons", "tbsp", "tsp", "pints", "quarts", "gallons", "inches",
                       "feet", "yards", "miles", "km", "kilometres", "kilometers", "metres", "meters", "cm", "mm", "stone"},
                      lower_word_at(tokens, unit_at)) &&
            is_one_of({"is", "are", "in", "make", "makes", "to", "per", "does", "do", "would", "will", "and"}, lower_word_at(tokens, unit_at + 1)) &&
            !says_any_word(tokens, {"mean", "average", "probability", "chance", "sd", "deviation", "sample", "expected"}))
            return true;
        // "The recipe is for a 20 cm tin: what factor do I scale the ingredients by?"
        if (is_one_of({"recipe", "recipes", "ingredients"}, w) &&
            says_any_word(tokens, {"scale", "double", "halve", "tin", "serves", "feeds", "multiply", "convert"}) &&
            !says_any_word(tokens, {"mean", "average", "probability", "chance", "sd", "deviation", "median", "test"}))
            return true;
        // "What do I pay now?", "what will I pay for 3 nights?"
        if (w == "what" && is_one_of({"do", "will", "would", "should"}, lower_word_at(tokens, i + 1)) &&
            is_one_of({"i", "we"}, lower_word_at(tokens, i + 2)) &&
            is_one_of({"pay", "sell", "charge", "scale"}, lower_word_at(tokens, i + 3)) &&
            !says_any_word(tokens, {"mean", "average", "probability", "chance", "expected", "expect"}))
            return true;
        // "a 1:2:4 concrete mix", "leaves are 60:1 ... what should I mix in": parts of a mix written as a ratio.
        if (tokens[i].kind == QuestionTokenKind::Number && i + 2 < tokens.size() && tokens[i + 1].text == ":" &&
            tokens[i + 2].kind == QuestionTokenKind::Number &&
            ((i + 4 < tokens.size() && tokens[i + 3].text == ":" && tokens[i + 4].kind == QuestionTokenKind::Number &&
              says_any_word(tokens, {"ratio", "parts"})) ||
             says_any_word(tokens, {"mix", "mixing", "dilute", "dilution"})) &&
            !says_class(model, tokens, "fit_test_words"))
            return true;
        // "1.5 million hours - how many years is that?"
        if (w == "how" && lower_word_at(tokens, i + 1) == "many" && is_one_of(kTimeUnits, lower_word_at(tokens, i + 2)) &&
            is_one_of({"is", "'s"}, lower_word_at(tokens, i + 3)) && is_one_of({"that", "it", "this"}, lower_word_at(tokens, i + 4)))
            return true;
        // "How much sand do I need for 350 kg of concrete?"
        if (w == "how" && lower_word_at(tokens, i + 1) == "much" && lower_word_at(tokens, i + 3) == "do" && is_one_of({"i", "we", "you"}, lower_word_at(tokens, i + 4)) &&
            lower_word_at(tokens, i + 5) == "need")
            return true;
    }
    return false;
}

// What remains of a count, time left, and how much of a household thing to use;
// a chance, an expectation or an average asked alike is not.
bool asks_what_remains_or_is_used(Tokens tokens) {
    bool failure = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].text == "%" || tokens[i].kind == QuestionTokenKind::List) return false;
        const std::string_view w = lower_word_at(tokens, i);
        if (w.empty()) continue;
        if (w.starts_with("probab") || w.starts_with("expect") || w.starts_with("surviv") || w.starts_with("reliab") ||
            w.starts_with("likel") ||
            is_one_of({"chance", "chances", "odds", "average", "mean", "median", "rate", "percent", "typically", "usually"}, w))
            return false;
        failure = failure || w.starts_with("fail");
    }
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        if (lower_word_at(tokens, i) != "how" || lower_word_at(tokens, i + 1) != "many") continue;
        // "how many 200 m skeins": a size of the thing may stand before it.
        std::size_t thing = i + 2;
        if (tokens[thing].kind == QuestionTokenKind::Number) {
            ++thing;
            if (thing + 1 < tokens.size() && is_word(tokens[thing]) && char_count(tokens[thing].lower) <= 2) ++thing;
        }
        if (is_one_of(kHouseholdThings, lower_word_at(tokens, thing))) return true;
        const std::string_view what = lower_word_at(tokens, i + 2);
        // "the meter said 45213, now 46089: how many units have I used?"
        if (what == "units" && says_any_word(tokens, {"meter"})) return true;
        // "won 14, drawn 6: at 3 points a win, how many points is that?"
        if (what == "points" && says_any_word(tokens, {"won", "win", "wins", "drawn", "draw", "drew"})) return true;
        // "how many lengths of a 25 m pool make up a mile?", "how many tablespoons in a cup?"
        for (std::size_t k = i + 3; k + 1 < tokens.size() && k <= i + 9; ++k) {
            const std::string_view a = lower_word_at(tokens, k), b = lower_word_at(tokens, k + 1);
            const bool joins = (a == "in" && is_one_of({"a", "an", "one"}, b)) || (a == "make" && b == "up") ||
                               (a == "makes" && b == "up") || (a == "make" && b == "a");
            if (!joins) continue;
            const std::size_t u = (b == "up" && is_one_of({"a", "an", "one"}, lower_word_at(tokens, k + 2))) ? k + 3 : k + 2;
            if (is_one_of({"mile", "kilometre", "kilometer", "km", "metre", "meter", "litre", "liter", "gallon", "pint", "pound",
                           "kilo", "kilogram", "kg", "cup", "ounce", "foot", "inch", "yard", "marathon", "tonne", "ton", "hour",
                           "day", "week", "year", "decade", "century", "dozen"},
                          lower_word_at(tokens, u)))
                return true;
        }
        if (is_one_of(kTimeUnits, what) && !failure)
            for (std::size_t k = i + 3; k < tokens.size() && k <= i + 9; ++k)
                if (is_one_of({"left", "until", "till", "remain", "remaining"}, lower_word_at(tokens, k))) return true;
        std::size_t k = i + 2;
        if (what == "of" && lower_word_at(tokens, k + 1) == "them") k += 2;
        if (is_one_of({"will", "would", "do", "did", "are", "were"}, lower_word_at(tokens, k))) ++k;
        if (is_one_of({"pass", "passed", "passes", "remain", "remained", "succeed", "succeeded", "left", "work", "worked"},
                      lower_word_at(tokens, k)) &&
            failure)
            return true;
    }
    return false;
}

}  // namespace

// "How many hours do I have left to study?", "37 of them fail: how many
// pass?", "one tablet per 4 kg: how many tablets?": time left, what remains
// of a count and how much of a household thing to use are arithmetic. A
// chance, an expectation, an average or a failure time asked alike is not.
bool asks_everyday_arithmetic(const Model& model, Tokens tokens) {
    return asks_a_part_a_total_or_time_longer(tokens) ||
           asks_what_spaces_fits_or_covers(tokens) ||
           asks_a_conversion_or_a_worked_sum(model, tokens) ||
           asks_what_remains_or_is_used(tokens);
}

// "What is the sum of 14, 22 and 35?", "the product of 4, 5 and 6": a sum
// or a product of numbers is arithmetic, unless a word of statistics asks
// for more ("the sum of squared deviations", "the nth root of the product").
bool asks_a_sum_or_product(const Model& model, const SearchIndex& index, Tokens tokens) {
    bool asked = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (is_one_of({"mean", "average", "median", "mode", "range", "root", "squared", "squares", "deviation", "deviations",
                "probability", "chance", "expected", "frequency", "frequencies"},
               w))
            return false;
        if (w.starts_with("regress") || w.starts_with("correl")) return false;
        // "the sum of the first 50 odd numbers": a series of numbers, not chances of odds.
        if (is_one_of({"sum", "total"}, w) && lower_word_at(tokens, i + 1) == "of" && lower_word_at(tokens, i + 2) == "the" &&
            lower_word_at(tokens, i + 3) == "first" && i + 4 < tokens.size() && tokens[i + 4].kind == QuestionTokenKind::Number &&
            is_one_of({"odd", "even", "natural", "whole", "positive", "prime", "square", "counting", "cube"},
                      lower_word_at(tokens, i + 5)))
            return true;
        // "the total of y": a symbol names data.
        if (is_one_of({"sum", "total", "product"}, w) && lower_word_at(tokens, i + 1) == "of" &&
            char_count(lower_word_at(tokens, i + 2)) != 1)
            asked = true;
    }
    return asked && !says_statistics_word(model, index, tokens);
}

// "each way bet, 5 at 12/1 ... how much do I get back?": the return on a
// stake at given odds is arithmetic; a chance or an expected value asked of
// a bet is not this.
bool asks_a_betting_return(Tokens tokens) {
    bool bet = false, how_much = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        const std::string& w = tokens[i].lower;
        if (w == "probability" || w == "chance" || w == "chances" || w == "expected" || w == "expectation" ||
            w == "average" || w == "mean")
            return false;
        bet = bet || w == "bet" || w == "bets" || w == "stake" || w == "wager" || w == "accumulator" || w == "payout";
        // "how much do I get back", "what do I win", "my total return".
        how_much = how_much || (w == "much" && i > 0 && tokens[i - 1].lower == "how") ||
                   ((w == "win" || w == "collect") && i >= 2 && tokens[i - 2].lower == "do") ||
                   ((w == "return" || w == "returns") && i > 0 && is_one_of({"my", "total", "the"}, tokens[i - 1].lower));
    }
    return bet && how_much;
}

// "with probability 1/3", "a credit-weighted average": chances or weights
// written beside their values are data, though no number is placed yet.
bool states_a_chance_or_weights(Tokens tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.find("weighted") != std::string_view::npos || w == "weights") return true;
        // "probabilty 0.15": a misspelt chance is still a chance.
        if (is_one_of({"probability", "probabilities", "chance", "chances"}, w) || one_edit_apart(w, "probability"))
            for (std::size_t k = i + 1; k < tokens.size() && k <= i + 3; ++k)
                if (tokens[k].kind == QuestionTokenKind::Number) return true;
    }
    return false;
}

// Four numbers at most, and no counts, level, chances or weights among them,
// nor a share beside two counts ("64% last year; of 150 this year 105
// passed"): the numbers of a setting rather than data.
bool states_few_values_and_no_data(Tokens tokens) {
    std::size_t numbers = 0, shares = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != QuestionTokenKind::Number && tokens[i].kind != QuestionTokenKind::List) continue;
        ++numbers;
        if (tokens[i].kind == QuestionTokenKind::Number && i + 1 < tokens.size() &&
            (tokens[i + 1].text == "%" || lower_word_at(tokens, i + 1) == "percent"))
            ++shares;
    }
    if (numbers > 4 || (shares == 1 && numbers >= 3)) return false;
    return !states_counts_or_a_level(tokens) && !states_a_chance_or_weights(tokens);
}

// "How many ways can I arrange the letters of BANANA?": counting
// arrangements is combinatorics, unless a chance is asked of them.
bool asks_to_count_arrangements(Tokens tokens) {
    bool ways = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w.starts_with("probab") || is_one_of({"chance", "chances", "likely", "odds", "likelihood"}, w)) return false;
        if (w == "how" && lower_word_at(tokens, i + 1) == "many" && lower_word_at(tokens, i + 2) == "ways") ways = true;
        // "How many squares are there on a chessboard?": figures counted in a picture.
        if (w == "how" && lower_word_at(tokens, i + 1) == "many" &&
            is_one_of({"squares", "triangles", "rectangles", "diagonals", "handshakes"}, lower_word_at(tokens, i + 2)) &&
            (lower_word_at(tokens, i + 3) == "are" || lower_word_at(tokens, i + 3) == "does" || lower_word_at(tokens, i + 3) == "can"))
            ways = true;
    }
    return ways;
}

// "how many sixes should I expect in 90 rolls", "how many would we expect to
// fail", "the expected number of repeat buyers": a count expected of a
// setting is a mean of a model, whatever the spread asked beside it is
// called; "how many hours do I expect to work" is the same words of a plan,
// told from it by the reading that places the setting's numbers.
bool asks_an_expected_count(Tokens tokens) {
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        if (w == "expected" && lower_word_at(tokens, i + 1) == "number" && lower_word_at(tokens, i + 2) == "of") return true;
        if (w != "how" || lower_word_at(tokens, i + 1) != "many") continue;
        for (std::size_t k = i + 2; k < tokens.size() && k <= i + 7 && is_word(tokens[k]); ++k)
            if (is_one_of({"expect", "expected", "expecting"}, lower_word_at(tokens, k))) return true;
    }
    return false;
}

// "Split 500 between them in proportion to their ages, 4, 7 and 9: how much
// does each get?": sharing out an amount is arithmetic, however many numbers.
bool asks_to_share_in_proportion(Tokens tokens) {
    bool share = false, proportion = false, each = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = lower_word_at(tokens, i);
        // "a fair distribution of chores between kids aged 9, 13 and 16".
        if (is_one_of({"fair", "unfair", "even"}, w) &&
            is_one_of({"distribution", "split", "share", "division", "way"}, lower_word_at(tokens, i + 1)) &&
            says_any_word(tokens, {"between", "among", "amongst"}) &&
            !says_any_word(tokens, {"probability", "chance", "chances", "expected", "test", "coin", "die", "dice"}))
            return true;
        if (is_one_of({"split", "splitting", "share", "shared", "sharing", "divide", "divided", "dividing", "distribute",
                       "distributed", "apportion"},
                      w))
            share = true;
        if ((w == "proportion" && lower_word_at(tokens, i - 1) == "in" && lower_word_at(tokens, i + 1) == "to") ||
            (w == "ratio" && lower_word_at(tokens, i - 1) == "the" && lower_word_at(tokens, i - 2) == "in") ||
            w == "proportionally" || (w == "pro" && lower_word_at(tokens, i + 1) == "rata") ||
            (is_one_of({"equally", "evenly"}, w) && is_one_of({"among", "amongst", "between", "across"}, lower_word_at(tokens, i + 1))))
            proportion = true;
        auto gets = [&](std::size_t k) { return is_one_of({"get", "gets", "receive", "receives", "pay", "pays"}, lower_word_at(tokens, k)); };
        if (w == "each" && (lower_word_at(tokens, i - 1) == "does" || lower_word_at(tokens, i - 1) == "will" || gets(i + 1) || gets(i + 2)))
            each = true;
    }
    return share && proportion && each;
}

// Whether a word of the question is the asker's own ("my", "our", "we").
bool says_first_person(const Lexicon& lex, Tokens tokens) {
    return std::any_of(tokens.begin(), tokens.end(), [&](const QuestionToken& t) {
        return is_word(t) && lex.has("first_person_words", without_apostrophes(t.lower));
    });
}

// Where the second of two superlatives joined by "and", "or" or "to" stands
// when one begins at `i` ("the coldest and the hottest", "our cheapest and
// dearest"), or 0.
std::size_t paired_superlative(const Lexicon& lex, Tokens tokens, std::size_t i) {
    auto superlative = [&](std::size_t k) {
        return k < tokens.size() && is_word(tokens[k]) && lex.has("superlatives", tokens[k].lower);
    };
    if (i + 2 >= tokens.size() || !superlative(i) || !is_one_of({"and", "or", "to"}, tokens[i + 1].lower)) return 0;
    std::size_t k = i + 2;
    if (is_word(tokens[k]) && lex.has("owning_determiners", tokens[k].lower)) ++k;
    return superlative(k) ? k : 0;
}

// A pair of superlatives whose thing is plural: "the quickest and the slowest
// lap times", "our cheapest and dearest quotes".
bool names_extremes_of_plural_things(const Lexicon& lex, Tokens tokens) {
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const std::size_t k = paired_superlative(lex, tokens, i);
        if (k == 0) continue;
        for (std::size_t j = k + 1; j < tokens.size() && j <= k + 3 && is_word(tokens[j]); ++j)
            if (looks_plural(tokens[j].lower)) return true;
    }
    return false;
}

// "half of our patients waited less and half more": things split in halves
// about a value in the middle.
bool splits_in_halves(Tokens tokens) {
    std::size_t halves = 0;
    for (const QuestionToken& t : tokens) halves += is_word(t) && t.lower == "half" ? 1 : 0;
    return halves >= 2;
}

// How many results of a capability a word class names ("largest value",
// "smallest value"; "median").
std::size_t results_named_by(const Lexicon& lex, const Procedure& p, std::string_view cls) {
    std::size_t named = 0;
    for (const ProcedureOutput& o : p.outputs) {
        bool names = false;
        std::string w;
        for (const char c : lower_text(o.meaning) + " ") {
            if (c >= 'a' && c <= 'z') {
                w.push_back(c);
                continue;
            }
            names = names || lex.has(cls, w);
            w.clear();
        }
        named += names ? 1 : 0;
    }
    return named;
}

// "the gap between the quickest and the slowest lap times I ran", "the
// rent in the middle, half of our flats above it and half below": the
// extremes or the middle of the asker's own things, said without the
// result's name and with no values yet, ask for a statistic of those
// values, which the reply then asks for. The asker's own things and a plural
// keep out "the highest and lowest tide at Dover" and "the hottest places on
// Earth" of other subjects, and a reading that needs more than the one list
// is no statistic of a list.
bool asks_extremes_or_middle_of_own_values(const Model& model, Tokens tokens, const Reading& top) {
    if (!states_no_value(tokens) || !top.inputs.empty() || top.needs.size() != 1) return false;
    const Procedure* p = find_capability(model.pack.procedures, top.key);
    if (!p) return false;
    const auto need = std::find_if(p->inputs.begin(), p->inputs.end(),
                                   [&](const ProcedureInput& in) { return in.symbol == top.needs.front(); });
    if (need == p->inputs.end() || need->type != "vector") return false;
    const Lexicon& lex = model.pack.lexicon;
    if (!says_first_person(lex, tokens)) return false;
    // The reading must give what is asked: both ends, or the middle.
    return (names_extremes_of_plural_things(lex, tokens) && results_named_by(lex, *p, "extreme_value_words") >= 2) ||
           (splits_in_halves(tokens) && results_named_by(lex, *p, "middle_value_words") >= 1);
}

// Whether the question says a word of the class (apostrophes dropped: "I'll"
// as "ill") or one of its phrases.
bool says_word_or_phrase_of(const Lexicon& lex, Tokens tokens, std::string_view cls) {
    const std::vector<std::vector<std::string>>& phrases = lex.phrases(cls);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        const std::string w = without_apostrophes(tokens[i].lower);
        if (lex.has(cls, w)) return true;
        for (const std::vector<std::string>& phrase : phrases) {
            if (phrase.front() != w || i + phrase.size() > tokens.size()) continue;
            bool all = true;
            for (std::size_t k = 1; k < phrase.size() && all; ++k)
                all = is_word(tokens[i + k]) && without_apostrophes(tokens[i + k].lower) == phrase[k];
            if (all) return true;
        }
    }
    return false;
}

// Whether a reading needs only the capability's lists of values and has
// placed none: what a question that sends its values later lacks. A table
// is left out: "how many tables do we need" names no table of counts.
bool needs_only_its_data(const Procedure& p, const Reading& r) {
    auto is_data = [&](std::string_view symbol) {
        const auto in = std::find_if(p.inputs.begin(), p.inputs.end(),
                                     [&](const ProcedureInput& i) { return i.symbol == symbol; });
        return in != p.inputs.end() && in->type == "vector";
    };
    return !r.needs.empty() && std::all_of(r.needs.begin(), r.needs.end(), is_data) &&
           std::none_of(r.inputs.begin(), r.inputs.end(), [&](const NamedInput& in) { return is_data(in.symbol); });
}

// Whether two superlatives stand joined by "and", "or" or "to" ("the
// coldest and the hottest morning"): both ends of some values.
bool names_two_extremes(const Lexicon& lex, Tokens tokens) {
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i)
        if (paired_superlative(lex, tokens, i) != 0) return true;
    return false;
}

// Whether the question names a result the reading gives: its asked result,
// its name ("the standard deviation"), the middle of the values, both their
// ends ("the coldest and the hottest"), or the value met most often.
bool names_a_result_of(const Model& model, Tokens tokens, const Procedure& p, const Reading& r) {
    const Lexicon& lex = model.pack.lexicon;
    if (r.target || says_name_phrase(model, tokens, r)) return true;
    if (says_word_or_phrase_of(lex, tokens, "middle_value_words") && results_named_by(lex, p, "middle_value_words") >= 1)
        return true;
    if (says_word_or_phrase_of(lex, tokens, "most_frequent_said") && results_named_by(lex, p, "most_frequent_value_words") >= 1)
        return true;
    return names_two_extremes(lex, tokens) && results_named_by(lex, p, "extreme_value_words") >= 2;
}

// Whether the question names plural things of the asker's own: after an
// owning word ("my lap times", "our staff's commute times"), or after the
// asker keeping them ("I've got 60 days of figures", "we logged the
// weights") or sending them ("I'll type the readings in"); a noun of many
// ("my staff", "our cattle") is plural. "a sample of my hay" or "my data"
// names no plural thing.
bool names_own_plural_things(const Lexicon& lex, Tokens tokens) {
    auto plural_within = [&](std::size_t from, std::size_t span) {
        for (std::size_t j = from; j < tokens.size() && j < from + span; ++j) {
            if (tokens[j].kind == QuestionTokenKind::Number || is_one_of({"'", "\u2019"}, std::string_view(tokens[j].text)))
                continue;
            if (!is_word(tokens[j])) return false;
            // An owner's word ("my goats' milk", "our class's scores") is no head noun.
            const std::string& lower = tokens[j].lower;
            const bool mark_after = j + 1 < tokens.size() && is_one_of({"'", "\u2019"}, std::string_view(tokens[j + 1].text));
            if (mark_after || lower.ends_with("'") || lower.ends_with("'s") || lower.ends_with("\u2019") ||
                lower.ends_with("\u2019s"))
                continue;
            const std::string w = without_apostrophes(lower);
            // The noun phrase ends at a joining word ("my tax return in three months").
            if (is_one_of({"in", "on", "at", "for", "from", "with", "to", "and", "or", "that", "which", "by", "is", "are"}, w))
                return false;
            // A verb ("my doctor wants a sample", "my spreadsheet shows #####") is followed by its object.
            const bool object_after =
                j + 1 < tokens.size() &&
                (!is_word(tokens[j + 1]) ? !is_one_of({".", ",", "?", "!", ";", ":"}, std::string_view(tokens[j + 1].text))
                                         : lex.has("objects_after_a_verb", tokens[j + 1].lower));
            if ((looks_plural(w) && !object_after) || lex.has("plural_collectives", w)) return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_word(tokens[i])) continue;
        const std::string w = without_apostrophes(tokens[i].lower);
        if (lex.has("owning_first_person", w) && plural_within(i + 1, 4)) return true;
        // "I'll type the readings in", "I'll send the list of sizes": what is to follow is the asker's.
        const auto& sending = lex.phrases("values_elsewhere_or_to_follow");
        const bool sends = lex.has("values_elsewhere_or_to_follow", w) ||
                           std::any_of(sending.begin(), sending.end(), [&](const std::vector<std::string>& ph) { return ph.front() == w; });
        if (sends && says_first_person(lex, tokens) && plural_within(i + 1, 4)) return true;
        if (!lex.has("first_person_words", w)) continue;
        for (std::size_t k = i + 1; k < tokens.size() && k <= i + 2 && is_word(tokens[k]); ++k)
            if (lex.has("keeping_verbs", without_apostrophes(tokens[k].lower)) && plural_within(k + 1, 8)) return true;
    }
    return false;
}

std::size_t own_values_to_follow(const Model& model, Tokens tokens, const std::vector<Reading>& readings) {
    const Lexicon& lex = model.pack.lexicon;
    // The values are not written yet: a few numbers of the setting ("60 days
    // of readings", "my 25 lambs") at most.
    std::size_t numbers = 0;
    for (const QuestionToken& t : tokens) {
        if (t.kind == QuestionTokenKind::List) return kNoReading;
        numbers += t.kind == QuestionTokenKind::Number ? 1 : 0;
    }
    if (readings.empty() || numbers > 3 || writes_a_list(tokens)) return kNoReading;
    // A reading that places the question's numbers, or fits it whole, reads
    // a question that gave its values ("3.4 a night on average: the odds of
    // 5 or more tonight?").
    if (!readings.front().inputs.empty() ||
        std::any_of(readings.begin(), readings.end(), [](const Reading& r) { return r.needs.empty() && r.unread == 0; }))
        return kNoReading;
    // The asker's own plural things, and the values said to be elsewhere or to follow.
    if (!names_own_plural_things(lex, tokens) || !says_word_or_phrase_of(lex, tokens, "values_elsewhere_or_to_follow"))
        return kNoReading;
    // The top reading when it needs only the values and names the asked
    // result (one that names none is left as read); else the first close
    // one that does, one without a word doubt before one with: readings
    // that need single parameters ask nothing of a set of values.
    const Procedure* top = find_capability(model.pack.procedures, readings.front().key);
    if (top && needs_only_its_data(*top, readings.front()))
        return names_a_result_of(model, tokens, *top, readings.front()) ? 0 : kNoReading;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < readings.size(); ++i) {
            const Reading& r = readings[i];
            if (r.score * 2.0f < readings.front().score) break;
            const Procedure* p = find_capability(model.pack.procedures, r.key);
            if (!p || !needs_only_its_data(*p, r) || !names_a_result_of(model, tokens, *p, r)) continue;
            if (pass == 0 && std::any_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) { return is_word_doubt(d); }))
                continue;
            return i;
        }
    return kNoReading;
}

// The asked clause: from the last break of a sentence before the final
// question mark (or before the end, when none is written) to it.
Tokens asked_clause(Tokens tokens) {
    std::size_t end = tokens.size();
    for (std::size_t i = tokens.size(); i-- > 0;)
        if (tokens[i].text == "?") {
            end = i;
            break;
        }
    std::size_t from = end;
    while (from > 0 && !(!is_word(tokens[from - 1]) && is_one_of({".", "?", "!", ";", ":"}, std::string_view(tokens[from - 1].text))))
        --from;
    return tokens.subspan(from, end - from);
}

// "How much did I pay altogether?", "how many km in total?", "who tops the
// table?", "who was fastest?": a sum or a winner asked of a table or a list
// of values is arithmetic of the setting. Unless the clause asks a statistic
// in everyday words ("who is more consistent", "who scores more on
// average"), a share of each unit, or names a term of statistics, no
// capability reads it.
bool asks_a_tally_or_a_winner(const Model& model, const SearchIndex& index, Tokens tokens) {
    const Lexicon& lex = model.pack.lexicon;
    const Tokens clause = asked_clause(tokens);
    if (clause.empty()) return false;
    // "who tops the table?", "with 3 points for a win, who tops it?"
    bool winner = false;
    for (std::size_t i = 0; i < clause.size() && !winner; ++i)
        winner = is_word(clause[i]) && lex.has("asks_who", clause[i].lower) && (i == 0 || clause[i - 1].text == ",");
    if (!winner && !says_word_or_phrase_of(lex, clause, "tally_asked")) return false;
    if (says_word_or_phrase_of(lex, tokens, "statistic_in_everyday_words")) return false;
    // "what did I pay per kg overall?": a sum shared over units is a mean;
    // a price of each unit stated ("at 0.45 per km") shares nothing.
    for (std::size_t i = 0; i < clause.size(); ++i)
        if (is_word(clause[i]) && lex.has("share_per_unit", clause[i].lower) &&
            (i == 0 || clause[i - 1].kind != QuestionTokenKind::Number))
            return false;
    return !says_statistics_word(model, index, tokens, true, true, true);
}

// "What do the 1, 2 and 3 dots on the iron symbol mean?", "what does the 5
// in 5G mean?": "mean" closing a clause that opens "what do" asks what a
// thing means, its numbers being part of the thing. "What is their mean?"
// and "what do 4, 6 and 8 average?" ask a statistic.
bool asks_what_a_thing_means(Tokens tokens) {
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        if (!is_word(tokens[i]) || tokens[i].lower != "mean") continue;
        const bool closes = i + 1 == tokens.size() || !is_word(tokens[i + 1]) ||
                            is_one_of(kMeaningCloses, std::string_view(tokens[i + 1].lower));
        if (!closes || (i + 1 < tokens.size() && tokens[i + 1].text == ",")) continue;
        if (is_one_of({"the", "a", "their", "its", "my", "our", "your", "his", "her", "sample", "population", "arithmetic",
                       "geometric", "harmonic", "trimmed", "weighted", "overall", "grand"},
                      std::string_view(tokens[i - 1].lower)))
            continue;
        for (std::size_t k = i - 1; k-- > 0;) {
            if (!is_word(tokens[k]) && is_one_of({".", "?", "!", ";"}, std::string_view(tokens[k].text))) break;
            if (is_word(tokens[k]) && is_one_of({"do", "does", "did"}, std::string_view(tokens[k].lower)) && k > 0 &&
                is_word(tokens[k - 1]) && tokens[k - 1].lower == "what")
                return true;
        }
    }
    return false;
}

// "By what percentage did sales grow?", "how many percent did the rent go
// up?": a percentage of change between amounts, asked with a verb of
// change, is arithmetic. A percentage of things ("what percentage of the
// bolts rise above 50 mm") and a term of statistics beside keep the question.
bool asks_a_percentage_change(const Model& model, const SearchIndex& index, Tokens tokens) {
    const Lexicon& lex = model.pack.lexicon;
    const Tokens clause = asked_clause(tokens);
    for (std::size_t i = 0; i + 1 < clause.size(); ++i) {
        if (!is_one_of({"percentage", "percent", "%"}, std::string_view(clause[i].lower))) continue;
        const std::string_view before = lower_word_at(clause, i > 0 ? i - 1 : i);
        if (i == 0 || !is_one_of({"what", "many", "which"}, before)) continue;
        if (lower_word_at(clause, i + 1) == "of") continue;
        if (!says_word_or_phrase_of(lex, clause.subspan(i + 1), "change_of_amount_verbs")) continue;
        // The percentage asked is itself a word of those statistics; any other one keeps the question.
        for (const QuestionToken& t : tokens)
            if (is_word(t) && lex.has("statistic_in_everyday_words", t.lower) && t.lower != clause[i].lower) return false;
        return !says_statistics_word(model, index, tokens, true, true, true);
    }
    return false;
}

// "A quarter of the 48 pupils walk and a third come by bus; how many come by
// car?", "half the budget goes on rent and the rest on food": fractions of a
// whole and how much is left of it are arithmetic. A chance, an average or a
// term of statistics asked keeps the question.
bool asks_the_rest_of_a_whole(const Model& model, const SearchIndex& index, Tokens tokens) {
    const Lexicon& lex = model.pack.lexicon;
    bool fraction = false;
    for (std::size_t i = 0; i + 1 < tokens.size() && !fraction; ++i)
        fraction = is_word(tokens[i]) && lex.has("fraction_of_a_whole", tokens[i].lower) &&
                   is_one_of({"of", "the"}, lower_word_at(tokens, i + 1)) && i > 0 &&
                   (is_one_of({"a", "one", "two", "three", "four"}, lower_word_at(tokens, i - 1)) ||
                    tokens[i - 1].kind == QuestionTokenKind::Number);
    if (!fraction || !says_word_or_phrase_of(lex, tokens, "rest_of_a_whole")) return false;
    const Tokens clause = asked_clause(tokens);
    bool how_many = false;
    for (std::size_t i = 0; i + 1 < clause.size() && !how_many; ++i)
        how_many = lower_word_at(clause, i) == "how" && is_one_of({"many", "much"}, lower_word_at(clause, i + 1));
    return how_many && !says_word_or_phrase_of(lex, tokens, "statistic_in_everyday_words") &&
           !says_statistics_word(model, index, tokens, true, true, true);
}

// The check that finds the question reads nothing, or nullptr; the name is
// traced with the readings.
const char* why_reads_nothing(const Model& model, const SearchIndex& index, std::string_view asked, Tokens tokens,
                              const std::vector<Reading>& readings) {
    // A question no reading fits whole, in words that questions of other
    // subjects say far more often than this model's questions ("will 19mm
    // shelves sag over a 900mm span?"), asks nothing of these capabilities.
    // Written data ("how often does 7 appear in 3, 7, 7, 9?") stays the
    // model's whatever words surround it, unless no reading places any of
    // it (a timetable pasted with a question about the journey).
    const bool places_nothing =
        std::all_of(readings.begin(), readings.end(), [](const Reading& r) { return r.inputs.empty(); });
    if (model.other_subject && std::none_of(readings.begin(), readings.end(), [](const Reading& r) { return r.complete(); }) &&
        (!writes_a_list(tokens) || places_nothing) && model.other_subject(asked))
        return "everyday words";
    if (asks_to_solve_an_equation(tokens) && !says_statistics_word(model, index, tokens, true)) return "equation";
    if (asks_matrix_algebra(tokens)) return "matrix algebra";
    if (asks_geometry_or_calculus(tokens)) return "geometry or calculus";
    if (asks_what_a_thing_means(tokens)) return "what a thing means";
    if (asks_a_tally_or_a_winner(model, index, tokens)) return "tally or winner";
    if (asks_a_percentage_change(model, index, tokens)) return "percentage change";
    if (asks_the_rest_of_a_whole(model, index, tokens)) return "rest of a whole";
    const Reading& top = readings.front();
    const bool word_doubt =
        std::any_of(top.doubts.begin(), top.doubts.end(), [](const std::string& d) { return is_word_doubt(d); });
    // "a standard deviation of 3 ohms ... the true average resistance": a
    // reading that places every number and doubts nothing, beside words of
    // statistics, is this model's whatever the units of the setting.
    const bool read_whole = top.complete() && top.unread == 0 && top.doubts.empty() && top.inputs.size() >= 2 &&
                            says_statistics_word(model, index, tokens, true);
    if ((says_a_science_word(index, tokens) || says_word_or_phrase_of(model.pack.lexicon, tokens, "terms_of_other_sciences")) &&
        !read_whole && !says_statistics_word(model, index, tokens, true, true, true) &&
        !says_name_phrase(model, tokens, top) && (!writes_a_list(tokens) || word_doubt) && !states_counts_or_a_level(tokens))
        return "science";
    if (asks_a_circuit_value(tokens)) return "circuit";
    if (asks_a_puzzle(tokens)) return "puzzle";
    if (asks_school_algebra(tokens)) return "school algebra";
    if (asks_what_someone_means(tokens) && !states_data(tokens, readings)) return "what someone means";
    if (asks_to_write_prose(tokens) && !states_data(tokens, readings)) return "prose";
    std::size_t values = 0;
    // Numbers that tell the setting of a question of knowledge are no data.
    const bool knowledge = asks_knowledge_not_a_result(model, tokens, values);
    if (knowledge && ((values == 0 && !says_a_list_aloud(tokens)) || (values <= 4 && !writes_a_list(tokens))))
        return "knowledge";
    // "gave 165, 160, 95 and 162 psi ... What should I do next?": readings
    // asked about in words no model of data uses, and no result named.
    if (knowledge && !says_statistics_word(model, index, tokens, true, true, true) && doubts_named_result(top))
        return "knowledge";
    if (asks_what_is_needed_to_reach_a_target(tokens) && !says_statistics_word(model, index, tokens, true, true))
        return "target";
    if (asks_a_betting_return(tokens)) return "betting return";
    if (asks_to_share_in_proportion(tokens)) return "sharing in proportion";
    if (asks_to_count_arrangements(tokens)) return "counting arrangements";
    if (asks_a_sum_or_product(model, index, tokens)) return "sum or product";
    if (asks_when_a_first_success_comes(tokens)) return nullptr;
    const bool numbers_unplaced = !states_no_value(tokens) && top.inputs.empty() && top.unread > 0;
    // A reading that places one number and still needs three inputs or more
    // ("the probability my committee reads all 312 pages") explains as little.
    const bool explains_little = numbers_unplaced || (top.inputs.size() == 1 && top.unread == 0 &&
                                                      (top.needs.size() >= 3 || sizes_the_thing_asked_about(tokens)));
    if (asks_a_forecast(model, tokens, explains_little)) return "forecast";
    if (asks_everyday_arithmetic(model, tokens) && !writes_a_list(tokens)) return "everyday arithmetic";
    // Beside the few numbers of a setting that the reading cannot place, a
    // term other subjects share ("survive a vote of no confidence") does not
    // outweigh the phrase.
    // A chance whose reading places two values or more and needs and doubts
    // nothing ("1 in 8 who come to a free trial class buy ...") is the question's own.
    const bool fits_whole =
        top.needs.empty() && top.unread == 0 && top.inputs.size() >= 2 && top.doubts.empty() && asks_a_chance(tokens);
    if (says_an_everyday_phrase(model, tokens) && !fits_whole && !writes_a_list(tokens) && !states_counts_or_a_level(tokens) &&
        !says_statistics_word(model, index, tokens, true, true,
                              (word_doubt || numbers_unplaced) && states_few_values_and_no_data(tokens)))
        return "everyday phrase";
    if ((states_no_value(tokens) || top.inputs.empty()) && asks_statistic_of_plural_things(model, tokens, top)) return nullptr;
    if (asks_extremes_or_middle_of_own_values(model, tokens, top)) return nullptr;
    if (asks_statistic_of_one_thing_without_data(model, tokens, top)) return "statistic of one thing, no data";
    // "the median of the daily milk yield: 11.5; 9.8; ...": a thing whose values are listed is data.
    if (asks_statistic_of_one_thing(model, tokens, top) && !says_statistics_word(model, index, tokens, true) &&
        !writes_a_list(tokens))
        return "statistic of one thing";
    if (!word_doubt && !numbers_unplaced) {
        if (!states_no_value(tokens) || !top.inputs.empty()) return nullptr;
        if (names_only_inputs(model, index, tokens, top)) return "names only inputs";
        if (names_no_capability_in_everyday_words(model, index, tokens, top)) return "everyday words";
        if (!speaks_of_a_set_of_values(tokens) && !says_statistics_word(model, index, tokens) &&
            speaks_of_another_thing(model, tokens, top))
            return "everyday words, no data";
        return nullptr;
    }
    if (asks_how_many_to_estimate_within(tokens) && !top.inputs.empty()) return nullptr;
    if ((asks_beyond_the_capability(top) || asks_to_order(tokens)) && !fits_some_reading(tokens, readings) &&
        !(asks_an_expected_count(tokens) && top.needs.empty() && top.unread == 0 && top.inputs.size() >= 2) &&
        !says_statistics_word(model, index, tokens, true) && !says_whole_name(model, tokens, top) &&
        !states_counts_or_a_level(tokens) && !asks_whether_a_coin_or_die_is_fair(tokens))
        return "beyond the capability";
    if (states_data(tokens, readings)) return nullptr;
    if (says_name_phrase(model, tokens, top)) return nullptr;
    // A chance asked of a setting whose numbers fill two inputs or more
    // ("normal with mean 500 ... below 420") is a probability question in
    // everyday words; a chance beside one number is a forecast.
    if (top.inputs.size() >= 2 && top.unread == 0 && asks_a_chance(tokens)) return nullptr;
    // A reading in doubt that places none of the question's few numbers
    // explains little of it; unless counts, a level, chances or weights are stated or
    // a term only statistics uses is said ("McNemar", "Weibull", "SEM"), the
    // terms it meets are those of another subject ("the budget variance",
    // "magnetic deviation", "what proportion of the carbon-14 remains").
    if (numbers_unplaced && !top.doubts.empty() && states_few_values_and_no_data(tokens) &&
        !says_statistics_word(model, index, tokens, true, true, true))
        return "places none of its numbers";
    // "about 2.6 teams turn up late ... the chances that 4 or more do": a
    // chance of a count's tail beside a rate or a share is a model's.
    const bool tail_of_a_count = asks_a_chance(tokens) && asks_a_count_tail(tokens) && states_values(tokens, 2);
    if (!says_statistics_word(model, index, tokens) && !writes_probability_notation(tokens) && !tail_of_a_count &&
        !(states_counts_or_a_level(tokens) && says_significance(tokens)))
        return "no statistics word";
    // Numbers the reading cannot place, beside words of statistics that
    // everyday speech uses as often ("drew 1-1 ... how many points", "a time
    // trial in 26 min"), are arithmetic of a setting, not data.
    if ((word_doubt || numbers_unplaced) && !states_no_value(tokens) && !states_counts_or_a_level(tokens) &&
        !says_statistics_word(model, index, tokens, false, true) && !writes_probability_notation(tokens) && !tail_of_a_count)
        return "only common words beside numbers";
    // Without values, a word doubt and fewer than two words of the
    // capability's own name ("explain ... in simple terms") name nothing.
    if (!word_doubt || !states_no_value(tokens) || says_numbers_in_words(tokens)) return nullptr;
    const Procedure* p = find_capability(model.pack.procedures, top.key);
    if (!p) return nullptr;
    WordSet said;
    // "moved two squares" says no word of "comparing two survival curves".
    for (const std::string& w : question_words(tokens))
        if (!number_word_value(w)) said.insert(normalize_word(w));
    std::size_t named = 0;
    for (const std::string& w : distinctive_word_set(p->name))
        if (said.contains(w)) ++named;
    return named < 2 ? "fewer than two name words" : nullptr;
}

bool reads_nothing(const Model& model, const SearchIndex& index, std::string_view asked, Tokens tokens,
                   const std::vector<Reading>& readings) {
    const char* why = why_reads_nothing(model, index, asked, tokens, readings);
    if (why && trace_on()) std::fprintf(stderr, "read as nothing: %s\n", why);
    return why != nullptr;
}

// "still sitting there after 40 minutes", "still working after 500 hours":
// what is still so after a time lasts beyond it.
bool still_before(Tokens tokens, std::size_t i) {
    if (tokens[i].lower != "after") return false;
    for (std::size_t k = i; k-- > 0 && i - k <= 6;) {
        const std::string& t = tokens[k].text;
        if (t == "." || t == "?" || t == "!" || t == ";" || t == ",") return false;
        if (is_negation(tokens[k].lower)) return false;
        if (tokens[k].lower == "still") return true;
    }
    return false;
}

}  // namespace asking

}  // namespace qv
