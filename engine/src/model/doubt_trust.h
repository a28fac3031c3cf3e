// How often the question reader was right when it read a question whole but
// still doubted it: per kind of doubt, the readings found right and found
// wrong on the model's development questions. The model brings these counts
// as data; the reader's answer gate weighs them (ask/answer/answer_gate.h).
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "json/json.h"
#include "model/expr_tree.h"

namespace qv {

struct DoubtRecord {
    std::size_t right = 0;  // whole readings with this doubt whose capability and inputs were right
    std::size_t wrong = 0;  // the same, wrong capability or inputs
};

struct DoubtTrust {
    std::map<std::string, DoubtRecord, std::less<>> kinds;
    // The same counts over the readings that stood clear of every other
    // capability's reading: a doubt weighs less when nothing else comes near.
    std::map<std::string, DoubtRecord, std::less<>> kinds_clear;
    // The least precision, as the counts bear it out, at which a doubted
    // whole reading is answered; above 1 (the default) nothing is.
    double least_precision = 2.0;

    const DoubtRecord* find(std::string_view kind) const;
    const DoubtRecord* find_clear(std::string_view kind) const;
};

// Reads the model document's "doubt_trust" member; null reads as no counts.
TextResult<DoubtTrust> doubt_trust_from_json(const json::Value& v);

}  // namespace qv
