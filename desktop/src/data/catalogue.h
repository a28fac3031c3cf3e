// The embedded catalogue: the subject models with their topics and the
// capabilities of each topic, in display order. Only the entries of
// registered models are kept (this program registers "statistics").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/expr_tree.h"  // TextResult

namespace qv::desktop {

// One capability of a topic: [key, title, kind].
struct CapTriple {
    std::string key;
    std::string title;  // the capability's name in the model index
    std::string kind;   // "procedure" or "formula"
};

struct IndexTopic {
    std::string name;
    std::vector<CapTriple> caps;
};

// One catalogue entry.
struct IndexModel {
    std::string id;
    std::string display;
    std::string field;
    std::string summary;
    std::string version;
    std::vector<IndexTopic> topics;
};

using Catalogue = std::vector<IndexModel>;

// The strict reader of a catalogue document (an array of entries, each an
// object or an array of its values in field order). A repeated or missing
// key, a wrong type, a short array or trailing text is an error naming the
// place. Every entry is returned; nothing is filtered here.
TextResult<Catalogue> read_catalogue(std::string_view text);

// The entries whose id equals one of `ids` byte for byte, in document order.
Catalogue keep_registered(Catalogue all, const std::vector<std::string_view>& ids);

// Reads `text` and keeps the registered entries; when it does not read,
// stops the program with "the bundled index is valid: {reader's message}".
Catalogue catalogue_or_stop(std::string_view text);

// The kept list of the embedded document, read once on first use from any
// thread; valid for the rest of the process.
const Catalogue& load_catalogue();

// The embedded document's text.
std::string_view catalogue_text() noexcept;

// The entry with this id, or null.
const IndexModel* find_catalogue_entry(const Catalogue& catalogue, std::string_view id) noexcept;

// The first topic (in order) that lists `key`, with the triple; null when none.
struct CatalogueCap {
    const IndexTopic* topic = nullptr;
    const CapTriple* cap = nullptr;
};
CatalogueCap find_catalogue_cap(const IndexModel& entry, std::string_view key) noexcept;

}  // namespace qv::desktop
