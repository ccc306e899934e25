set(store_bench_DEPS hc_platform)
