set(level_frame_bench_DEPS hc_app)
