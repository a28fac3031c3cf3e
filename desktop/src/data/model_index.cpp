/*
 * Turns the JSON index of a registered model into a ModelIndex and keeps one parsed copy per
 * model. read_model_index parses the text and hands nested values to the read_ helpers, which
 * share one RecordReader: a helper that fails leaves its message in r.error, and read_model_index
 * returns that message as the failure. Requests by model id go through filled_slot, which runs the
 * reader once per slot and stores either the index or the error. After that the slots are only
 * read, so threads can share them without a lock.
 */
#include "data/model_index.h"

#include <memory>
#include <mutex>

#include "data/record_reader.h"
#include "json/json.h"
#include "stats_model/registration.h"

namespace qv::desktop {

namespace {

using detail::RecordReader;

// Appends to `out` as it goes, so a failure can leave earlier runs in it; read_cap then drops the
// whole CapData.
bool read_runs(RecordReader& r, const json::Value& v, std::vector<FormulaRun>& out) {
    if (!r.is(v, json::Kind::Array, "eq")) return false;
    for (const json::Value& run : v.items()) {
        if (!run.is_array() || run.size() != 2) {
            r.error = r.at(run, "expected a formula run [text, level]");
            return false;
        }
        const std::string* text = r.text(run.at(0), "eq");
        if (!text) return false;
        const json::Number* level = run.at(1).if_number();
        // A value that is not a number, or not an integer, leaves `n` empty and is refused
        // together with those above 255. The cast further down therefore loses nothing: 255 is
        // kept, 256 is an error.
        std::optional<std::uint64_t> n = level && level->is_integer() ? level->to_uint64() : std::nullopt;
        if (!n || *n > 255) {
            r.error = r.at(run.at(1), "invalid value: expected a formula level from 0 to 255");
            return false;
        }
        out.push_back(FormulaRun{*text, static_cast<std::uint8_t>(*n)});
    }
    return true;
}

bool read_outputs(RecordReader& r, const json::Value& v, std::vector<Output>& out) {
    if (!r.is(v, json::Kind::Array, "outputs")) return false;
    for (const json::Value& o : v.items()) {
        auto f = r.fields(o, "struct Output", {{"symbol", false}, {"meaning", false}, {"unit", false}}, false);
        if (!f) return false;
        Output line;
        // Same order as the field names passed to fields() above, since both are indexed by `i`.
        // An absent field leaves its string empty.
        std::string* texts[] = {&line.symbol, &line.meaning, &line.unit};
        for (std::size_t i = 0; i < 3; ++i) {
            if (!(*f)[i]) continue;
            const std::string* s = r.text(*(*f)[i], "outputs");
            if (!s) return false;
            *texts[i] = *s;
        }
        out.push_back(std::move(line));
    }
    return true;
}

bool read_example(RecordReader& r, const json::Value& v, CapData& cap) {
    if (!r.is(v, json::Kind::Object, "example")) return false;
    for (const json::Member& m : v.members()) {
        const json::Value& pair = m.value;
        if (!pair.is_array() || pair.size() != 2) {
            r.error = r.at(pair, "expected an example value [value, unit]");
            return false;
        }
        const std::string* value = r.text(pair.at(0), "example");
        // The unit is read only after the value succeeded, so the one null test below covers both
        // and r.error keeps the first message.
        const std::string* unit = value ? r.text(pair.at(1), "example") : nullptr;
        if (!unit) return false;
        ExampleValue ex{*value, *unit};
        bool replaced = false;
        // A repeated symbol overwrites in place and keeps its first position: {"n": ["5", ""],
        // "k": ["2", ""], "n": ["7", ""]} gives n = 7, then k = 2. The repeats get this far
        // because the parser is told to keep duplicate keys.
        for (auto& [symbol, old] : cap.example) {
            if (symbol == m.key) {
                old = ex;
                replaced = true;
            }
        }
        if (!replaced) cap.example.emplace_back(m.key, std::move(ex));
    }
    return true;
}

// The numbers used on `x` below are positions in this field list, so inserting or moving a name
// means renumbering them, `texts` and `names` together. Only "name" is required; each other field
// keeps its default when absent.
std::optional<CapData> read_cap(RecordReader& r, const json::Value& v) {
    auto f = r.fields(v, "struct CapData",
                      {{"name", true}, {"kind", false}, {"purpose", false}, {"eq", false}, {"conditions", false},
                       {"cond_math", false}, {"outputs", false}, {"question", false}, {"math", false},
                       {"example", false}, {"target", false}},
                      false);
    if (!f) return std::nullopt;
    const auto& x = *f;
    CapData cap;
    std::pair<std::size_t, std::string*> texts[] = {{0, &cap.name}, {1, &cap.kind}, {2, &cap.purpose}, {7, &cap.question}};
    static constexpr std::string_view names[] = {"name", "kind", "purpose", "eq", "conditions", "cond_math",
                                                 "outputs", "question", "math", "example", "target"};
    for (auto [i, dst] : texts) {
        if (!x[i]) continue;
        const std::string* s = r.text(*x[i], names[i]);
        if (!s) return std::nullopt;
        *dst = *s;
    }
    if (x[3] && !read_runs(r, *x[3], cap.eq)) return std::nullopt;
    // Only the outer array is checked; the elements are copied as they are, whatever their JSON
    // kind. The same goes for cond_math, whose length is not compared with that of conditions.
    if (x[4]) {
        if (!r.is(*x[4], json::Kind::Array, "conditions")) return std::nullopt;
        cap.conditions.assign(x[4]->items().begin(), x[4]->items().end());
    }
    if (x[5]) {
        if (!r.is(*x[5], json::Kind::Array, "cond_math")) return std::nullopt;
        cap.cond_math.assign(x[5]->items().begin(), x[5]->items().end());
    }
    if (x[6] && !read_outputs(r, *x[6], cap.outputs)) return std::nullopt;
    // An explicit null counts as absent here and for target, whereas a null in a plain text field
    // such as "kind" is a type error.
    if (x[8] && !x[8]->is_null()) cap.math = *x[8];
    if (x[9] && !read_example(r, *x[9], cap)) return std::nullopt;
    if (x[10] && !x[10]->is_null()) {
        const std::string* t = r.text(*x[10], "target");
        if (!t) return std::nullopt;
        cap.target = *t;
    }
    return cap;
}

std::optional<Explain> read_explain(RecordReader& r, const json::Value& v) {
    auto f = r.fields(v, "struct Explain", {{"short", false}, {"standard", false}}, false);
    if (!f) return std::nullopt;
    Explain e;
    std::string* texts[] = {&e.short_text, &e.standard};
    const std::string_view names[] = {"short", "standard"};
    for (std::size_t i = 0; i < 2; ++i) {
        if (!(*f)[i]) continue;
        const std::string* s = r.text(*(*f)[i], names[i]);
        if (!s) return std::nullopt;
        *texts[i] = *s;
    }
    return e;
}

// `index` and `error` are written only inside the call_once on `once`. Reading them is sound only
// after that call has returned, which filled_slot ensures.
struct IndexSlot {
    std::once_flag once;
    ModelIndex index;
    std::optional<std::string> error;
};

// One slot per registered model, by position; never destroyed, since
// workers read the indexes until the process ends.
std::vector<std::unique_ptr<IndexSlot>>& slots() {
    // The slots sit behind pointers because a std::once_flag can be neither copied nor moved,
    // which a vector needs of its elements when it grows. Initialization of the function's static
    // runs once even when several threads arrive together.
    static std::vector<std::unique_ptr<IndexSlot>>* table = [] {
        auto* t = new std::vector<std::unique_ptr<IndexSlot>>();
        for (std::size_t i = 0; i < stats::model_registrations().size(); ++i)
            t->push_back(std::make_unique<IndexSlot>());
        return t;
    }();
    return *table;
}

// Finds the slot by the model's position in the registrations, so their order and number must stay
// the same after slots() has built its table. Returns null for an unknown id without reading
// anything.
IndexSlot* filled_slot(std::string_view model_id) {
    auto regs = stats::model_registrations();
    for (std::size_t i = 0; i < regs.size(); ++i) {
        if (regs[i].id != model_id) continue;
        IndexSlot& slot = *slots()[i];
        // Threads that ask for the same model during the first read wait here until it ends. A
        // document that fails to read also completes the call, so it is not tried again; only an
        // exception would leave the flag unset for the next caller.
        std::call_once(slot.once, [&] {
            TextResult<ModelIndex> read = read_model_index(regs[i].index);
            if (read.ok()) slot.index = read.take();
            else slot.error = read.take_error();
        });
        return &slot;
    }
    return nullptr;
}

}  // namespace

// The pointer leads into `example` and is good only while that vector is unchanged.
const ExampleValue* CapData::example_for(std::string_view symbol) const noexcept {
    for (const auto& [s, v] : example)
        if (s == symbol) return &v;
    return nullptr;
}

// The map is keyed by std::string with the default hash, which has no lookup by string_view, hence
// the temporary copy of the key.
const CapData* ModelIndex::find_cap(std::string_view key) const {
    auto it = caps.find(std::string(key));
    return it == caps.end() ? nullptr : &it->second;
}

const Explain* ModelIndex::find_explain(std::string_view key) const {
    auto it = explain.find(std::string(key));
    return it == explain.end() ? nullptr : &it->second;
}

// Stops at the first problem and returns its message alone; a partly filled index is never handed
// out.
TextResult<ModelIndex> read_model_index(std::string_view text) {
    json::ParseOptions opts;
    opts.duplicate_keys = json::DuplicateKeys::Keep;  // records refuse repeats, the maps keep the later one
    json::ParseResult parsed = json::parse(text, opts);
    if (!parsed.ok()) return TextResult<ModelIndex>::fail(parsed.error().describe());
    RecordReader r(text);
    const json::Value& doc = parsed.value();
    auto f = r.fields(doc, "struct ModelIndex",
                      {{"id", true}, {"dist", false}, {"display", true}, {"version", false}, {"caps", true},
                       {"explain", false}},
                      false);
    if (!f) return TextResult<ModelIndex>::fail(r.error);
    const auto& x = *f;
    ModelIndex index;
    std::pair<std::size_t, std::string*> texts[] = {{0, &index.id}, {1, &index.dist}, {2, &index.display}, {3, &index.version}};
    static constexpr std::string_view names[] = {"id", "dist", "display", "version"};
    for (auto [i, dst] : texts) {
        if (!x[i]) continue;
        const std::string* s = r.text(*x[i], names[i]);
        if (!s) return TextResult<ModelIndex>::fail(r.error);
        *dst = *s;
    }
    // "caps" is a required field, so x[4] is not null here; "explain" is optional and is tested
    // first.
    if (!r.is(*x[4], json::Kind::Object, "caps")) return TextResult<ModelIndex>::fail(r.error);
    for (const json::Member& m : x[4]->members()) {
        auto cap = read_cap(r, m.value);
        if (!cap) return TextResult<ModelIndex>::fail(r.error);
        // With a repeated capability key the later entry wins, yet the earlier one must still read
        // without error, since each is parsed before it is stored.
        index.caps.insert_or_assign(m.key, std::move(*cap));
    }
    if (x[5]) {
        if (!r.is(*x[5], json::Kind::Object, "explain")) return TextResult<ModelIndex>::fail(r.error);
        for (const json::Member& m : x[5]->members()) {
            auto e = read_explain(r, m.value);
            if (!e) return TextResult<ModelIndex>::fail(r.error);
            index.explain.insert_or_assign(m.key, std::move(*e));
        }
    }
    return index;
}

// Points at the slot's own index, which nothing changes after the first read.
const ModelIndex* load_model_index(std::string_view model_id) {
    IndexSlot* slot = filled_slot(model_id);
    return slot ? &slot->index : nullptr;
}

// Goes through filled_slot as well, so it triggers the read itself when it is called first.
std::optional<std::string> model_index_error(std::string_view model_id) {
    IndexSlot* slot = filled_slot(model_id);
    return slot ? slot->error : std::nullopt;
}

}  // namespace qv::desktop
