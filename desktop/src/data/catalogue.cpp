/*
 * Reads the bundled catalogue JSON into models, topics and capability triples, and looks entries
 * up in the result. Reading is strict: the first record that does not fit fails the whole text,
 * with the reader's error passed up through empty optionals. The loaded catalogue holds only
 * models that are also registered in the program, and it is built on first use and then shared for
 * the life of the process. The lookups return pointers into the catalogue they are given, so they
 * stay valid only as long as it does.
 */
#include "data/catalogue.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "data/record_reader.h"
#include "json/json.h"
#include "stats_model/registration.h"

extern "C" {
// The array carries no length of its own here; the size symbol beside it gives the byte count.
extern const unsigned char qv_catalogue_json[];
extern const std::uint64_t qv_catalogue_json_size;
}

namespace qv::desktop {

namespace {

using detail::RecordReader;

std::optional<CapTriple> read_triple(RecordReader& r, const json::Value& v) {
    if (!v.is_array() || v.size() != 3) {
        r.error = v.is_array() ? r.at(v, "invalid length " + std::to_string(v.size()) +
                                             ", expected a capability triple [key, title, kind]")
                               : r.at(v, "invalid type: " + std::string(json::kind_name(v.kind())) +
                                             ", expected a capability triple [key, title, kind]");
        return std::nullopt;
    }
    const std::string* key = r.text(v.at(0), "key");
    // Each text is read only if the one before it succeeded, so r.error keeps the first failure
    // and a null kind stands for a failure in any of the three.
    const std::string* title = key ? r.text(v.at(1), "title") : nullptr;
    const std::string* kind = title ? r.text(v.at(2), "kind") : nullptr;
    if (!kind) return std::nullopt;
    return CapTriple{*key, *title, *kind};
}

std::optional<IndexTopic> read_topic(RecordReader& r, const json::Value& v) {
    auto f = r.fields(v, "struct IndexTopic", {{"name", true}, {"caps", true}}, true);
    if (!f) return std::nullopt;
    IndexTopic topic;
    const std::string* name = r.text(*(*f)[0], "name");
    if (!name || !r.is(*(*f)[1], json::Kind::Array, "caps")) return std::nullopt;
    topic.name = *name;
    for (const json::Value& c : (*f)[1]->items()) {
        auto triple = read_triple(r, c);
        if (!triple) return std::nullopt;
        topic.caps.push_back(std::move(*triple));
    }
    return topic;
}

std::optional<IndexModel> read_entry(RecordReader& r, const json::Value& v) {
    // The fields are used by position below: 0 to 4 are the texts and 5 is topics. This list,
    // texts and names must keep the same order, or a value lands in the wrong member.
    auto f = r.fields(v, "struct IndexModel",
                      {{"id", true}, {"display", true}, {"field", true}, {"summary", true}, {"version", true},
                       {"topics", true}},
                      true);
    if (!f) return std::nullopt;
    IndexModel entry;
    std::string* texts[] = {&entry.id, &entry.display, &entry.field, &entry.summary, &entry.version};
    const std::string_view names[] = {"id", "display", "field", "summary", "version"};
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string* s = r.text(*(*f)[i], names[i]);
        if (!s) return std::nullopt;
        *texts[i] = *s;
    }
    if (!r.is(*(*f)[5], json::Kind::Array, "topics")) return std::nullopt;
    for (const json::Value& t : (*f)[5]->items()) {
        auto topic = read_topic(r, t);
        if (!topic) return std::nullopt;
        entry.topics.push_back(std::move(*topic));
    }
    return entry;
}

}  // namespace

TextResult<Catalogue> read_catalogue(std::string_view text) {
    json::ParseOptions opts;
    opts.duplicate_keys = json::DuplicateKeys::Keep;  // the records decide
    json::ParseResult parsed = json::parse(text, opts);
    if (!parsed.ok()) return TextResult<Catalogue>::fail(parsed.error().describe());
    // The reader gets the source text as well as the parsed values; the errors it words come back
    // through r.error.
    RecordReader r(text);
    const json::Value& doc = parsed.value();
    if (!doc.is_array())
        return TextResult<Catalogue>::fail(
            r.at(doc, "invalid type: " + std::string(json::kind_name(doc.kind())) + ", expected a sequence"));
    Catalogue out;
    for (const json::Value& e : doc.items()) {
        auto entry = read_entry(r, e);
        // One bad entry fails the whole read; the entries gathered so far are dropped.
        if (!entry) return TextResult<Catalogue>::fail(r.error);
        out.push_back(std::move(*entry));
    }
    return out;
}

// Keeps the catalogue's own order, not that of ids. An id without an entry adds nothing, and
// entries without a matching id are dropped.
Catalogue keep_registered(Catalogue all, const std::vector<std::string_view>& ids) {
    Catalogue kept;
    for (IndexModel& e : all) {
        for (std::string_view id : ids) {
            if (e.id == id) {
                kept.push_back(std::move(e));
                // Needed because e has just been moved from: an id listed twice must not push the
                // emptied entry again.
                break;
            }
        }
    }
    return kept;
}

// Returns only when the text reads; otherwise it writes the error to stderr and ends the process
// with code 70.
Catalogue catalogue_or_stop(std::string_view text) {
    TextResult<Catalogue> read = read_catalogue(text);
    if (!read.ok()) {
        // A catalogue that does not read is a defect of the build.
        const std::string line = "the bundled index is valid: " + read.error() + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        // _Exit need not flush open streams, so the line is flushed first.
        std::fflush(stderr);
        std::_Exit(70);
    }
    std::vector<std::string_view> ids;
    for (const stats::ModelRegistration& m : stats::model_registrations()) ids.push_back(m.id);
    return keep_registered(read.take(), ids);
}

std::string_view catalogue_text() noexcept {
    return {reinterpret_cast<const char*>(qv_catalogue_json), static_cast<std::size_t>(qv_catalogue_json_size)};
}

// The static's initialisation runs once even when several threads call this first at the same
// time; the others wait for it.
const Catalogue& load_catalogue() {
    // Built once, never destroyed: workers may read it until the process ends.
    static const Catalogue* kept = new Catalogue(catalogue_or_stop(catalogue_text()));
    return *kept;
}

// Null when no entry has the id; when several share it, the first wins.
const IndexModel* find_catalogue_entry(const Catalogue& catalogue, std::string_view id) noexcept {
    for (const IndexModel& e : catalogue)
        if (e.id == id) return &e;
    return nullptr;
}

// The topic comes back with the capability because a triple does not name its topic. A key listed
// under two topics gives the first one, and an unknown key gives an empty result.
CatalogueCap find_catalogue_cap(const IndexModel& entry, std::string_view key) noexcept {
    for (const IndexTopic& t : entry.topics)
        for (const CapTriple& c : t.caps)
            if (c.key == key) return {&t, &c};
    return {};
}

}  // namespace qv::desktop
