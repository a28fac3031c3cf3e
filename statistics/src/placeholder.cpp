namespace qv::stats { int statistics_linked = 1; }
