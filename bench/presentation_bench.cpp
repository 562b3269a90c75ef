// The battle presentation's benchmarks: each part of it keeps its own file in bench/presentation/,
// which joins this binary.
