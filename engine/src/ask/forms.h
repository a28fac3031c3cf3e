// Documented question forms: the model's own example questions with the
// outcome each must give, read into token lists with slots, the places where
// a question states an input value that may differ from one asking to the
// next. A slot survives only when the form's checks confirm it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json/json.h"
#include "model/pack.h"
#include "model/units.h"
#include "search/tokens.h"

namespace qv {

// How the token at a slot becomes an input value.
struct SlotReading {
    enum class Kind : uint8_t {
        AsNumber,       // the number (integer: written as an integer literal)
        AsPercent,      // the number divided by 100
        AsNumberText,   // the number's text and the unit, as text (negate: sign inverted)
        AsSiNumber,     // the number converted to SI by the unit
        AsListElement,  // element `index` of a list (integer as for AsNumber)
        AsList,         // the whole list as a JSON array
        AsListText,     // the list's text without its outer brackets ("[...]" when bracketed)
    };
    Kind kind = Kind::AsNumber;
    bool integer = false;
    std::string unit;
    bool negate = false;
    std::size_t index = 0;
    bool bracketed = false;

    static SlotReading as_number(bool integer) { SlotReading r; r.kind = Kind::AsNumber; r.integer = integer; return r; }
    static SlotReading as_percent() { SlotReading r; r.kind = Kind::AsPercent; return r; }
    static SlotReading as_number_text(std::string unit, bool negate) {
        SlotReading r; r.kind = Kind::AsNumberText; r.unit = std::move(unit); r.negate = negate; return r;
    }
    static SlotReading as_si_number(std::string unit) { SlotReading r; r.kind = Kind::AsSiNumber; r.unit = std::move(unit); return r; }
    static SlotReading as_list_element(std::size_t index, bool integer) {
        SlotReading r; r.kind = Kind::AsListElement; r.index = index; r.integer = integer; return r;
    }
    static SlotReading as_list() { SlotReading r; r.kind = Kind::AsList; return r; }
    static SlotReading as_list_text(bool bracketed) { SlotReading r; r.kind = Kind::AsListText; r.bracketed = bracketed; return r; }

    friend bool operator==(const SlotReading&, const SlotReading&) = default;
};

struct FormSlot {
    std::size_t position = 0;  // index in the form's tokens
    SlotReading reading;
    friend bool operator==(const FormSlot&, const FormSlot&) = default;
};

// One stated input of a form: a fixed JSON value or a slot in the question.
struct StatedInput {
    std::string name;
    std::variant<json::Value, FormSlot> source;

    bool is_slot() const noexcept { return source.index() == 1; }
    const FormSlot* slot() const noexcept { return std::get_if<FormSlot>(&source); }
    const json::Value* fixed() const noexcept { return std::get_if<json::Value>(&source); }
};

struct DocumentedForm {
    std::vector<QuestionToken> tokens;  // after strip_request_words
    std::vector<bool> unit_marks;       // one per token: a unit after a slot's number
    std::string outcome;
    std::string key;                    // empty unless the outcome is "SOLVED"
    std::vector<StatedInput> stated_inputs;
    std::optional<std::string> target;
};

// One form of the model data's "forms" array, or none when it cannot be read.
std::optional<DocumentedForm> read_documented_forms(const json::Value& form, const Pack& pack);

// The model's forms that read, in model order: read once per model and
// shared through a process-wide cache, like the search index.
std::shared_ptr<const std::vector<DocumentedForm>> forms_for_model(const Model& model);

// ---- Steps of reading a form ----

// Working record of slot selection: a name's position and reading.
struct SlotEntry {
    std::string name;
    std::size_t position = 0;
    SlotReading reading;
};
using SlotMap = std::vector<SlotEntry>;  // one entry per name, in selection order

// Positions where two token lists of equal length differ in their text.
std::vector<std::size_t> differing_positions(std::span<const QuestionToken> a, std::span<const QuestionToken> b);
// The entries of the slot map at position p.
std::vector<SlotEntry> slots_at_position(const SlotMap& slots, std::size_t p);
// The inputs a check changes: stated by the form but not by the check or
// with another value, and stated by the check but not by the form.
std::set<std::string, std::less<>> changed_inputs(const json::Value& form_inputs, const json::Value& check_inputs,
                                                  bool formula);
// Whether every slot at the changed position reads, from the check's own
// tokens, the value the check states for it. `formula` is the form's formula
// capability, or null.
bool check_reads_slots(const std::vector<SlotEntry>& at_position, const std::set<std::string, std::less<>>& changed,
                       std::span<const QuestionToken> check_tokens, const json::Value& check_inputs,
                       std::string_view key, const Formula* formula, const Pack& pack);
// Keeps the names that are confirmed and not failed.
void retain_confirmed_slots(SlotMap& slots, const std::set<std::string, std::less<>>& confirmed,
                            const std::set<std::string, std::less<>>& failed);
bool dims_equal(const Dims& a, const Dims& b) noexcept;
bool is_dimensionless(const Dims& d) noexcept;

}  // namespace qv
