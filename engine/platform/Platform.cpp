// The platform library; its services live in files of their own.
