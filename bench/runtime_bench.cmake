set(runtime_bench_DEPS hc_runtime)
