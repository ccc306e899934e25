set(scene_load_bench_DEPS hc_app)
