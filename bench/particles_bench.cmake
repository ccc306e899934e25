set(particles_bench_DEPS hc_app)
