/*
 * Gives the rest of the program typed access to the font faces and icon linked into it, pairing
 * each array with its length.
 */
#include "fonts/embedded_fonts.h"

extern "C" {
// The arrays have no bound here, so sizeof cannot measure them; the length comes from the matching
// _size symbol.
extern const unsigned char qv_face_sans[];
extern const unsigned long qv_face_sans_size;
extern const unsigned char qv_face_bold[];
extern const unsigned long qv_face_bold_size;
extern const unsigned char qv_face_mono[];
extern const unsigned long qv_face_mono_size;
extern const unsigned char qv_face_serif[];
extern const unsigned long qv_face_serif_size;
extern const unsigned char qv_face_serif_it[];
extern const unsigned long qv_face_serif_it_size;
extern const unsigned char qv_face_serif_bf[];
extern const unsigned long qv_face_serif_bf_size;
extern const unsigned char qv_icon_png[];
extern const unsigned long qv_icon_png_size;
}

namespace qv::desktop {

std::string_view face_name(Face face) {
    switch (face) {
        case Face::Sans: return "sans";
        case Face::Bold: return "bold";
        case Face::Mono: return "mono";
        case Face::Serif: return "serif";
        case Face::SerifItalic: return "serif-it";
        case Face::SerifBold: return "serif-bf";
    }
    // Reached only by a value outside the enumeration; face_bytes falls back to sans too, so name
    // and data still agree.
    return "sans";
}

// The span views the linked array without a copy. A new Face needs a case here and in face_name,
// or it silently becomes sans.
std::span<const unsigned char> face_bytes(Face face) {
    switch (face) {
        case Face::Sans: return {qv_face_sans, qv_face_sans_size};
        case Face::Bold: return {qv_face_bold, qv_face_bold_size};
        case Face::Mono: return {qv_face_mono, qv_face_mono_size};
        case Face::Serif: return {qv_face_serif, qv_face_serif_size};
        case Face::SerifItalic: return {qv_face_serif_it, qv_face_serif_it_size};
        case Face::SerifBold: return {qv_face_serif_bf, qv_face_serif_bf_size};
    }
    return {qv_face_sans, qv_face_sans_size};
}

std::span<const unsigned char> icon_png_bytes() { return {qv_icon_png, qv_icon_png_size}; }

}  // namespace qv::desktop
