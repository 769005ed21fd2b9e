# Comparators, the engineering-object adapter, bulk generation and the dependency graph.
