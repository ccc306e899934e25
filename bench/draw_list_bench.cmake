set(draw_list_bench_DEPS hc_app)
