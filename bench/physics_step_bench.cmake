set(physics_step_bench_DEPS hc_app)
