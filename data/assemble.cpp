// Builds the two embedded documents of the statistics model from the files
// under data/: model.json (the top level and the order of the capabilities)
// and one file per capability under capabilities/<topic>/<key>.json (the
// folder names the topic, hyphens for blanks; the file name is the key).
//
//   qv_assemble_data <model data out> <model index out> <model.json> <capability files...>
//
// Each capability file holds everything about one procedure: its model data
// record (inputs, outputs, method, assumptions, the worked example, search
// templates and questions), its documented question forms, and what the
// capability page shows (purpose, formula, conditions, worked question,
// explanation templates). The worked example feeds both the structured
// example of the model data and the example inputs of the model index.
// Anything malformed stops the build with a message naming the file.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.h"

namespace {

using qv::json::Value;

// Carries a finished message from any depth of the checks up to main, which prints it and ends
// with exit code 1.
struct Failure {
    std::string text;
};

// Being noreturn, it can end a function that returns a value, as in example_text, and code after a
// failed check can rely on the check having held.
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw Failure{where + ": " + what}; }

// Binary mode hands the bytes over as they are, with no translation of line ends.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The outermost value must be an object because run looks up everything in it by member name. A
// syntax error is reported with the parser's own description after the path.
Value parse_file(const std::string& path) {
    std::string text = read_file(path);
    qv::json::ParseResult r = qv::json::parse(text);
    if (!r.ok()) fail(path, r.error().describe());
    if (!r.value().is_object()) fail(path, "is not a JSON object");
    return std::move(r).value();
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // One test covers opening and writing: a stream that failed to open stays in the failed state,
    // and the output above does nothing.
    if (!out) fail(path, "cannot be written");
}

// Returns a reference into obj, so the result may be used only while that document lives. A member
// that is present with another kind, null included, gets the second message and not the "missing"
// one.
const Value& need(const Value& obj, std::string_view member, qv::json::Kind kind, const std::string& where) {
    const Value* v = obj.find(member);
    if (v == nullptr) fail(where, "'" + std::string(member) + "' is missing");
    if (v->kind() != kind)
        fail(where, "'" + std::string(member) + "' must be a " + std::string(qv::json::kind_name(kind)));
    return *v;
}

// Copies the text out of the document. An empty text is accepted; only a missing member or another
// kind fails.
std::string need_text(const Value& obj, std::string_view member, const std::string& where) {
    return std::string(need(obj, member, qv::json::Kind::String, where).as_string());
}

// A missing member becomes an empty list, so the records written always have the member. A member
// that is there must be a list with nothing but texts in it.
Value text_list(const Value& obj, std::string_view member, const std::string& where) {
    const Value* v = obj.find(member);
    if (v == nullptr) return Value::array();
    if (!v->is_array()) fail(where, "'" + std::string(member) + "' must be a list of texts");
    for (const Value& item : v->items())
        if (!item.is_string()) fail(where, "'" + std::string(member) + "' must be a list of texts");
    return *v;
}

// Catches misspelt names. Without it, "keyword" written for "keywords" would go unnoticed, because
// text_list would take the list as missing and write an empty one.
void only_members(const Value& obj, const std::set<std::string_view>& allowed, const std::string& where) {
    for (const auto& m : obj.members())
        if (!allowed.count(m.key)) fail(where, "unknown member '" + m.key + "'");
}

// The topic of a capability file is its folder's name with blanks for
// hyphens: capabilities/hypothesis-tests/welch_t_test.json is under
// "hypothesis tests".
std::string folder_topic(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // The search for the slash before this one starts at slash - 1, so a slash at position 0 has
    // to be handled here. A path without a folder gives an empty topic.
    if (slash == std::string::npos || slash == 0) return "";
    const size_t before = path.find_last_of('/', slash - 1);
    // In the example above the slashes are at 12 and 29, so the folder is the 16 characters from
    // 13 on. In a path such as "means/mean.json" there is no earlier slash and the folder starts
    // at 0.
    const size_t start = before == std::string::npos ? 0 : before + 1;
    std::string topic = path.substr(start, slash - start);
    for (char& c : topic)
        if (c == '-') c = ' ';
    return topic;
}

// Cuts at the last dot of the file name only, so "a.b.json" gives "a.b" and dots in folder names
// do not matter. A name without a dot is returned whole.
std::string file_stem(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// A text as a quoted literal of the call syntax: single quotes unless the text
// holds a single quote and no double quote.
std::string quoted(std::string_view s) {
    // A text such as it's is put in double quotes and needs no escape. With both kinds of quote in
    // it, single quotes are used and the inner single ones are escaped.
    const char q = (s.find('\'') != std::string_view::npos && s.find('"') == std::string_view::npos) ? '"' : '\'';
    std::string out(1, q);
    for (char c : s) {
        // The backslash is escaped as well, or one at the end of the text would cancel the closing
        // quote.
        if (c == q || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back(q);
    return out;
}

// The text a user would type for an example value.
std::string example_text(const Value& v, const std::string& where) {
    if (v.is_string()) return std::string(v.as_string());
    if (v.is_number()) return std::string(v.if_number()->text());
    // True, false, null, lists and objects end here; a list of data has to be given as a text,
    // such as "1, 2, 3".
    fail(where, "example values must be texts or numbers");
}

// Changes only a first byte from a to z, whatever the locale: "hypothesis tests" becomes
// "Hypothesis tests". An empty text or one that starts with another character comes back
// unchanged.
std::string upper_first(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// An input's "default" is what the solver takes when the input is left out:
// a text (one of the choices, when there are choices) or a number.
void check_default(const Value& in, const std::string& where) {
    const Value* d = in.find("default");
    if (d == nullptr) return;
    if (!d->is_string() && !d->is_number()) fail(where, "a default must be a text or a number");
    const Value* choices = in.find("choices");
    // Without choices, any text or number will do.
    if (choices == nullptr) return;
    // Only texts are compared, exactly and with case. A numeric default next to a list of choices
    // therefore matches none of them and fails below.
    for (const Value& c : choices->items())
        if (c.is_string() && d->is_string() && c.as_string() == d->as_string()) return;
    fail(where, "the default of '" + need_text(in, "symbol", where) + "' is not one of its choices");
}

// Builds a new object member by member instead of copying the input, so defaults are filled in and
// the members come in the same order whatever order the file uses.
Value procedure_input(const Value& in, const std::string& where) {
    only_members(in, {"symbol", "kind", "type", "required", "meaning", "choices", "min", "max", "min_length", "max_length",
                      "default"},
                 where);
    check_default(in, where);
    Value out = Value::object();
    out.append("symbol", need_text(in, "symbol", where));
    const Value* kind = in.find("kind");
    // An input without a kind is a number; the type, by contrast, must always be given.
    out.append("kind", kind ? *kind : Value("number"));
    out.append("type", need_text(in, "type", where));
    const Value* required = in.find("required");
    // Refuses a text such as "true". When the member is left out, the value follows from the
    // default: an input with default 0.05 becomes not required, one without a default becomes
    // required.
    if (required && !required->is_bool()) fail(where, "'required' must be true or false");
    // A default the page shows is the value the engine fills in: such an
    // input is optional unless the file says otherwise.
    out.append("required", required ? *required : Value(in.find("default") == nullptr));
    out.append("meaning", need_text(in, "meaning", where));
    // Copied only when present, so an input without a limit has no such member at all, not a null
    // one.
    for (std::string_view m : {"choices", "min", "max", "min_length", "max_length", "default"})
        if (const Value* v = in.find(m)) out.append(std::string(m), *v);
    return out;
}

Value procedure_output(const Value& o, const std::string& where) {
    only_members(o, {"symbol", "kind", "meaning"}, where);
    Value out = Value::object();
    out.append("symbol", need_text(o, "symbol", where));
    const Value* kind = o.find("kind");
    out.append("kind", kind ? *kind : Value("number"));
    out.append("meaning", need_text(o, "meaning", where));
    // Always null here; a capability file cannot set it, since only_members above refuses the
    // name.
    out.append("expr", Value());
    return out;
}

// One parsed capability file. The path stays with the data because later messages name it and its
// folder is compared with the topic.
struct Capability {
    std::string path;
    Value data;
};

// Checks the forms and changes nothing; run copies them into the model data afterwards. The caller
// must have made sure that forms is a list.
void check_forms(const Value& forms, const std::string& key, const std::string& where) {
    for (const Value& f : forms.items()) {
        if (!f.is_object()) fail(where, "every form must be an object");
        only_members(f, {"q", "outcome", "key", "inputs", "checks", "target"}, where);
        need_text(f, "q", where);
        const std::string outcome = need_text(f, "outcome", where);
        if (outcome == "SOLVED") {
            // The key is repeated in each solved form, so a form pasted in from another
            // capability's file is caught here.
            if (need_text(f, "key", where) != key) fail(where, "a solved form must name this capability");
            need(f, "inputs", qv::json::Kind::Object, where);
            // The list of checks must be there but may be empty. Each check needs its own question
            // and its own inputs.
            for (const Value& c : need(f, "checks", qv::json::Kind::Array, where).items()) {
                if (!c.is_object()) fail(where, "every check must be an object");
                need_text(c, "q", where);
                need(c, "inputs", qv::json::Kind::Object, where);
            }
        } else if (f.find("key") || f.find("inputs") || f.find("checks")) {
            // Reached for every outcome other than SOLVED, such as NEEDS_INPUT, when the form
            // still has a key, inputs or checks.
            fail(where, "only a solved form names a capability and inputs");
        }
    }
}

// Works in three stages: read all files, build both documents in the order model.json gives, then
// write. Both outputs are written after the last check, so malformed input leaves earlier outputs
// as they were.
int run(int argc, char** argv) {
    // The program name and three paths make four. Capability files are not counted here, but every
    // key listed in model.json needs one.
    if (argc < 4) {
        std::fputs("usage: qv_assemble_data <model data out> <model index out> <model.json> <capability files...>\n",
                   stderr);
        return 2;
    }
    const std::string data_out = argv[1], index_out = argv[2], top_path = argv[3];
    const Value top = parse_file(top_path);

    // Sorted by key, so the order of the files on the command line has no effect on the output.
    // The order of the capabilities comes from the topics in model.json.
    std::map<std::string, Capability> caps;
    for (int i = 4; i < argc; ++i) {
        Capability c{argv[i], parse_file(argv[i])};
        const std::string key = need_text(c.data, "key", c.path);
        if (key != file_stem(c.path)) fail(c.path, "the file name must be the key '" + key + "'");
        // As the key equals the file name, this happens when two folders hold a file of the same
        // name, or one path is given twice.
        if (caps.count(key)) fail(c.path, "the key '" + key + "' is used twice");
        caps.emplace(key, std::move(c));
    }

    Value procedures = Value::array();
    Value forms = Value::array();
    Value topics = Value::array();
    Value index_caps = Value::object();
    Value explain = Value::object();
    // Keys already placed under a topic. It serves two checks: that no key is listed twice, and
    // after the loop that no file was left out.
    std::set<std::string> placed;

    for (const Value& t : need(top, "topics", qv::json::Kind::Array, top_path).items()) {
        const std::string topic = need_text(t, "topic", top_path);
        Value topic_caps = Value::array();
        for (const Value& k : need(t, "caps", qv::json::Kind::Array, top_path).items()) {
            const std::string key(k.as_string());
            auto it = caps.find(key);
            if (it == caps.end()) fail(top_path, "no capability file for '" + key + "'");
            // The set covers all topics, so a key repeated under another topic fails just like one
            // repeated in the same list.
            if (!placed.insert(key).second) fail(top_path, "'" + key + "' is listed twice");
            // These references point into the map, which is not changed after reading. What goes
            // into the two documents is copied from it.
            const Value& c = it->second.data;
            const std::string& where = it->second.path;
            only_members(c, {"key", "name", "method", "primary", "inputs", "outputs", "assumptions", "keywords",
                             "example", "structured_example", "templates", "questions", "forms", "purpose", "eq",
                             "math", "conditions", "cond_math", "question", "explain"},
                         where);
            // The topic is stated twice, by the folder and by model.json, and the two must agree
            // exactly, so topics in model.json are written with blanks and not with hyphens.
            if (folder_topic(where) != topic) fail(where, "its folder is not the topic '" + topic + "'");

            // The model data record.
            Value inputs = Value::array();
            // Kept apart from the inputs, which are moved into the record later; the worked
            // example is checked against these names.
            std::set<std::string> symbols;
            for (const Value& in : need(c, "inputs", qv::json::Kind::Array, where).items()) {
                if (!in.is_object()) fail(where, "every input must be an object");
                inputs.push_back(procedure_input(in, where));
                symbols.insert(need_text(in, "symbol", where));
            }
            Value outputs = Value::array();
            Value index_outputs = Value::array();
            for (const Value& o : need(c, "outputs", qv::json::Kind::Array, where).items()) {
                if (!o.is_object()) fail(where, "every output must be an object");
                outputs.push_back(procedure_output(o, where));
                // The index has its own, smaller form of an output: symbol, meaning and an empty
                // unit, without the kind and expr of the model data.
                Value line = Value::object();
                line.append("symbol", need_text(o, "symbol", where));
                line.append("meaning", need_text(o, "meaning", where));
                line.append("unit", "");
                index_outputs.push_back(std::move(line));
            }
            const Value& example = need(c, "example", qv::json::Kind::Object, where);
            // The call grows in the order of the example's members. For key mean and x given as
            // the text "1, 2, 3" it ends as solve('mean', x='1, 2, 3').
            std::string call = "solve('" + key + "'";
            Value index_example = Value::object();
            for (const auto& m : example.members()) {
                if (!symbols.count(m.key)) fail(where, "the example names no input '" + m.key + "'");
                const std::string text = example_text(m.value, where);
                // Texts are quoted and numbers stand bare. The index example below takes the text
                // without quotes in both cases.
                call += ", " + m.key + "=" + (m.value.is_string() ? quoted(text) : text);
                Value pair = Value::array();
                pair.push_back(text);
                pair.push_back("");
                index_example.append(m.key, std::move(pair));
            }
            call += ")";
            const Value* structured = c.find("structured_example");

            Value record = Value::object();
            record.append("key", key);
            record.append("name", need_text(c, "name", where));
            record.append("method", need_text(c, "method", where));
            record.append("topic", topic);
            record.append("native", true);
            record.append("primary", need_text(c, "primary", where));
            record.append("inputs", std::move(inputs));
            record.append("outputs", std::move(outputs));
            // Left empty in the model data; the conditions from the capability file go into the
            // index entry below.
            record.append("conditions", Value::array());
            record.append("equations", Value::array());
            record.append("assumptions", text_list(c, "assumptions", where));
            // An explicit structured example in the file replaces the call built above. The
            // example itself is still needed, since the index shows its values.
            record.append("structured_example", structured ? *structured : Value(call));
            record.append("keywords", text_list(c, "keywords", where));
            record.append("templates", text_list(c, "templates", where));
            record.append("questions", text_list(c, "questions", where));
            procedures.push_back(std::move(record));

            if (const Value* f = c.find("forms")) {
                if (!f->is_array()) fail(where, "'forms' must be a list");
                // Checked before the loop below copies them. The forms of all capabilities end up
                // in one list, in topic order and then in file order.
                check_forms(*f, key, where);
                for (const Value& form : f->items()) forms.push_back(form);
            }

            // The model index entry.
            Value cap = Value::object();
            cap.append("name", need_text(c, "name", where));
            cap.append("kind", "procedure");
            cap.append("purpose", need_text(c, "purpose", where));
            cap.append("eq", need(c, "eq", qv::json::Kind::Array, where));
            cap.append("conditions", text_list(c, "conditions", where));
            // Optional and passed on as it stands, while eq and math must be present as lists.
            if (const Value* cm = c.find("cond_math")) cap.append("cond_math", *cm);
            cap.append("outputs", std::move(index_outputs));
            cap.append("question", need_text(c, "question", where));
            cap.append("math", need(c, "math", qv::json::Kind::Array, where));
            cap.append("example", std::move(index_example));
            index_caps.append(key, std::move(cap));

            // A capability may do without explanations and then has no entry under explain. If it
            // has them, both lengths are needed.
            if (const Value* e = c.find("explain")) {
                only_members(*e, {"short", "standard"}, where);
                Value templates = Value::object();
                templates.append("short", need_text(*e, "short", where));
                templates.append("standard", need_text(*e, "standard", where));
                explain.append(key, std::move(templates));
            }
            topic_caps.push_back(key);
        }
        Value entry = Value::object();
        // Only the index shows the topic with a capital; the records above keep it as model.json
        // spells it.
        entry.append("name", upper_first(topic));
        entry.append("caps", std::move(topic_caps));
        topics.push_back(std::move(entry));
    }
    // The reverse of the lookup above: a file that no topic lists would otherwise be left out
    // silently. Together the two checks make files and listed keys match one to one.
    for (const auto& [key, c] : caps)
        if (!placed.count(key)) fail(c.path, "'" + key + "' is not listed under any topic in " + top_path);

    // The top-level members are copied from model.json and, apart from the two optional ones, must
    // be present with the right kind. Only procedures and forms are gathered from the capability
    // files.
    Value data = Value::object();
    data.append("kinds", need(top, "kinds", qv::json::Kind::Object, top_path));
    data.append("relations", need(top, "relations", qv::json::Kind::Array, top_path));
    data.append("procedures", std::move(procedures));
    data.append("labels", need(top, "labels", qv::json::Kind::Object, top_path));
    data.append("model", need_text(top, "model", top_path));
    data.append("distribution", need_text(top, "distribution", top_path));
    data.append("version", need_text(top, "version", top_path));
    data.append("terms", need(top, "terms", qv::json::Kind::Object, top_path));
    data.append("notation", need(top, "notation", qv::json::Kind::Object, top_path));
    data.append("reading_rules", need(top, "reading_rules", qv::json::Kind::Object, top_path));
    data.append("lexicon", need(top, "lexicon", qv::json::Kind::Object, top_path));
    // This member and the next may be missing from model.json, and are then missing from the
    // output too.
    if (const Value* situations = top.find("situations")) data.append("situations", *situations);
    if (const Value* trust = top.find("doubt_trust")) data.append("doubt_trust", *trust);
    data.append("not_computed", need(top, "not_computed", qv::json::Kind::Object, top_path));
    data.append("forms", std::move(forms));
    data.append("skipped", need(top, "skipped", qv::json::Kind::Array, top_path));

    // Model, distribution and version come from the same members of model.json as in the model
    // data, so the two documents cannot disagree. Here the first two are named id and dist.
    Value index = Value::object();
    index.append("id", need_text(top, "model", top_path));
    index.append("dist", need_text(top, "distribution", top_path));
    index.append("display", need_text(top, "display", top_path));
    index.append("field", need_text(top, "field", top_path));
    index.append("summary", need_text(top, "summary", top_path));
    index.append("version", need_text(top, "version", top_path));
    index.append("topics", std::move(topics));
    index.append("caps", std::move(index_caps));
    index.append("explain", std::move(explain));

    // If this write succeeds and the next one fails, the new model data stays beside the old
    // index; the exit code of 1 tells the build.
    write_file(data_out, qv::json::write(data));
    write_file(index_out, qv::json::write(index));
    return 0;
}

}  // namespace

// Exit codes are 0 when both files were written, 1 for a Failure and 2 for too few arguments.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const Failure& f) {
        std::fprintf(stderr, "qv_assemble_data: %s\n", f.text.c_str());
        return 1;
    }
}
