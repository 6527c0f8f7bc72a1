// Placeholder: the console front end comes with its own change.
int main() { return 0; }
