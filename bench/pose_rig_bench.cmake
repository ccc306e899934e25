set(pose_rig_bench_DEPS hc_animation)
