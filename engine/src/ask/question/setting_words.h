// Words of the user's setting that happen to name a capability.
#pragma once

#include <string>

#include "ask/question/reader.h"

namespace qv::reader {

// Whether the word `nn` (normalised), said somewhere in the question, names
// a thing of the user's setting there rather than what some capability gives:
// an owner ("the line's fill"), a thing owned by one ("the generator's
// power"), part of an everyday compound the model lists ("mode of transport",
// "remote control"), or a measure of the world said beside the user's values
// where the question names this capability ("the coefficient of variation of
// the power" over readings in hp).
bool names_a_thing_of_the_setting(const ReadState& s, const std::string& nn);

// "I go by the cheapest mode of transport": whether every word of this
// capability's name the question says names a thing of the setting there,
// within an everyday compound, so that nothing asks for the capability itself.
bool names_own_name_only_as_a_thing(const ReadState& s);

}  // namespace qv::reader
