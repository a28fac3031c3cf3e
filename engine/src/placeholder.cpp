// placeholder so the library is never empty
namespace qv { int engine_linked = 1; }
