#!/usr/bin/env python3
"""The synthesiser runs as many jobs at once as the build allows: the job
count make passes down, make's jobserver and the memory budget."""
import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from sounds import workers  # noqa: E402


def sleeper(log, name):
    with open(os.path.join(log, name), "w") as f:
        f.write("%f\n" % time.monotonic())
        time.sleep(0.3)
        f.write("%f\n" % time.monotonic())
    return name


def failing():
    raise ValueError("no such instrument")


def most_at_once(log):
    spans = []
    for n in os.listdir(log):
        with open(os.path.join(log, n)) as f:
            spans.append(tuple(float(v) for v in f.read().split()))
    return max(sum(1 for a, b in spans if a <= t < b) for t, _ in spans)


class Workers(unittest.TestCase):
    def test_the_job_count_comes_from_make(self):
        cases = {
            "s -j8 --jobserver-auth=3,4": 8,
            " -j3": 3,
            "ks --jobs=6": 6,
            "s -j": None,          # no limit given: one per processor
            "": None,
            "s -- CFLAGS=-j9": None,
        }
        for flags, jobs in cases.items():
            with self.subTest(flags):
                self.assertEqual(workers.make_jobs(flags), jobs)

    def test_the_job_count_given_wins_over_make(self):
        env = {"MAKEFLAGS": "s -j3"}
        self.assertEqual(workers.plan(5, 1 << 30, env)[0], 5)
        self.assertEqual(workers.plan(None, 1 << 30, env)[0], 3)
        self.assertEqual(workers.plan(None, 1 << 30, {})[0], os.cpu_count() or 4)

    def run_sleepers(self, n, workers_, budget, cost=1, server=None):
        with tempfile.TemporaryDirectory() as log:
            jobs = [workers.Job("j%d" % k, sleeper, (log, "j%d" % k), cost) for k in range(n)]
            done = workers.run(jobs, workers_, budget, server)
            self.assertEqual(sorted(d.result for d in done), sorted("j%d" % k for k in range(n)))
            return most_at_once(log)

    def test_no_more_run_at_once_than_the_job_count(self):
        self.assertEqual(self.run_sleepers(6, 3, budget=100), 3)

    def test_the_memory_budget_holds_jobs_back(self):
        self.assertEqual(self.run_sleepers(4, 4, budget=2), 2)

    def test_smaller_jobs_go_ahead_of_one_that_must_wait_for_room(self):
        with tempfile.TemporaryDirectory() as log:
            jobs = [workers.Job(n, sleeper, (log, n), cost) for n, cost in (("big1", 2), ("big2", 2), ("small", 1))]
            workers.run(jobs, 4, budget=3)
            starts = {}
            for n in os.listdir(log):
                with open(os.path.join(log, n)) as f:
                    starts[n] = float(f.read().split()[0])
            self.assertLess(starts["small"], starts["big2"])
            self.assertEqual(most_at_once(log), 2)

    def test_a_job_larger_than_the_budget_still_runs_alone(self):
        self.assertEqual(self.run_sleepers(2, 4, budget=1, cost=5), 1)

    def test_make_s_jobserver_tokens_are_taken_and_given_back(self):
        with tempfile.TemporaryDirectory() as tmp:
            fifo = os.path.join(tmp, "jobserver")
            os.mkfifo(fifo)
            keep = os.open(fifo, os.O_RDWR | os.O_NONBLOCK)
            os.write(keep, b"+")        # make holds one token for us, besides the one every job has
            server = workers.plan(None, 1 << 30, {"MAKEFLAGS": "s -j8 --jobserver-auth=fifo:%s" % fifo})[2]
            self.assertIsNotNone(server)
            self.assertEqual(self.run_sleepers(4, 8, budget=100, server=server), 2)
            server.close()
            self.assertEqual(os.read(keep, 8), b"+")
            os.close(keep)

    def test_a_failing_job_is_reported_by_name(self):
        with self.assertRaises(RuntimeError) as caught:
            workers.run([workers.Job("music_9", failing, (), 1)], 2, 10)
        self.assertIn("music_9 failed", str(caught.exception))
        self.assertIn("no such instrument", str(caught.exception))


if __name__ == "__main__":
    unittest.main()
